"""Plays the tunes of tunes.abc on the instrument bank: the music, the jingle and the piano's note."""

import re
from functools import partial
from pathlib import Path

from sound.mastering import TRIM, master, run, sound, sox

INSTRUMENT_BANK = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RATE = 44100
MUSIC_LOUDNESS = -18  # the game plays music at a third of its volume
JINGLE_LOUDNESS = -19
ROOM = ("synth.reverb.room-size=0.5", "synth.reverb.damp=0.4", "synth.reverb.level=0.6", "synth.chorus.active=0")


def field(tune, letter):
    """Reads a field of a tune's header."""
    return re.search(rf"^{letter}:(.*)$", tune, re.MULTILINE)[1].strip()


def seconds_of(tune):
    """Works out a tune's written length from the bars of its first voice; metre and tempo count quarter notes."""
    first_voice = re.split(r"^V:.*$", tune, flags=re.MULTILINE)[1]
    beats_in_bar = int(field(tune, "M").removesuffix("/4"))
    beats_a_minute = int(field(tune, "Q").removeprefix("1/4="))
    return first_voice.count("|") * beats_in_bar * 60 / beats_a_minute


def perform(tune, path):
    """Records a tune, with the sound that rings on after its end, in a wave file beside path."""
    score, midi, wave = (path.with_name(f"tune.{kind}") for kind in ("abc", "mid", "wav"))
    score.write_text(tune)
    remarks = run("abc2midi", score, "-o", midi).decode()
    if "Error" in remarks or "Warning" in remarks:
        raise ValueError(remarks)
    settings = [word for setting in (*ROOM, "synth.dynamic-sample-loading=1") for word in ("-o", setting)]
    run("fluidsynth", "-niq", *settings, "-g", 0.4, "-r", RATE, "-O", "float", "-F", wave, INSTRUMENT_BANK, midi)
    return wave


def make_loop(tune, path):
    """Writes music whose last notes ring on into its first, so that it repeats without a seam."""
    wave, length = perform(tune, path), round(seconds_of(tune) * RATE)
    ring, loop = path.with_name("ring.wav"), path.with_name("loop.wav")
    sox(wave, ring, effects=f"trim {length}s")
    sox("-m", wave, ring, loop, effects=f"trim 0 {length}s")
    master(loop, path, MUSIC_LOUDNESS, quality=3)


def make_jingle(tune, path):
    """Writes a tune that plays once and has died away by the end of its last bar."""
    seconds = seconds_of(tune)
    effects = f"channels 1 fade 0 {seconds} {seconds / 3} gain -n -3 {TRIM}"
    master(perform(tune, path), path, JINGLE_LOUDNESS, effects)


def register_tunes():
    """Registers each tune under the file name in its F field."""
    for tune in Path(__file__).with_name("tunes.abc").read_text(encoding="utf-8").split("\n\n"):
        if tune.startswith("X:"):
            make = make_loop if field(tune, "R") == "loop" else make_jingle
            sound(field(tune, "F"), tune, partial(make, tune + "\n"))


register_tunes()
