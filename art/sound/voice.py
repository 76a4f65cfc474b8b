"""Speaks the lines of voice.tsv with Festival."""

import functools
import math
import re
from pathlib import Path
from typing import NamedTuple

from sound.mastering import TRIM, master, run, sound


VOICE_MODEL = Path("/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice")
MODEL_STATES = 5
FESTIVAL_HEAP = 500_000  # cells; clearing the usual ten million takes longer than speaking


class Manner(NamedTuple):
    """A way of speaking."""

    pace: float  # 1 is the voice's own
    lift: float  # semitones above the voice's own pitch
    melody: float  # how widely the pitch moves; 1 is the voice's own
    speed_up: float = 1  # plays the recording faster, which makes the speaker smaller
    loudness: float = -17


MANNERS = {
    "tell": Manner(pace=0.92, lift=1.5, melody=1.6),
    "cheer": Manner(pace=0.9, lift=2.5, melody=1.8),
    "soothe": Manner(pace=0.92, lift=1.5, melody=1.4),
    "name": Manner(pace=0.78, lift=1.5, melody=1.4),
    "squeak": Manner(pace=0.7, lift=3, melody=2, speed_up=1.5, loudness=-21),
}

# Less rumble, a little warmth and presence, and even syllables, for a tablet's small speaker.
POLISH = "gain -6 highpass 90 equalizer 260 1q 1 equalizer 3200 0.8q 2.5 gain -n -3"
EVEN_OUT = "compand 0.002,0.06 6:-70,-70,-22,-22,0,-13 0 -20 0.004"


def model_for(manner):
    """Gives the voice's model with a higher, livelier pitch: it is flat, and Festival has no setting for either."""
    model = bytearray(VOICE_MODEL.read_bytes())

    def numbers(section, counts):
        """Views a section's floats, which follow its counts."""
        first, last = map(int, re.search(re.escape(section) + rb":(\d+)-(\d+)", model).groups())
        data = model.index(b"[DATA]\n") + len(b"[DATA]\n")
        return memoryview(model)[data + first:data + last + 1].cast("f")[counts:]

    pitches = numbers(b"STREAM_PDF[LF0]", MODEL_STATES)
    for index in range(0, len(pitches), 7):  # each entry of seven opens with the logarithm of a pitch
        pitches[index] += manner.lift * math.log(2) / 12
    spreads = numbers(b"GV_PDF[LF0]", 1)
    for index in range(0, len(spreads), 2):  # each pair opens with the variance of a sentence's pitch
        spreads[index] *= manner.melody ** 2
    return model


def speak(words, manner, path):
    """Writes one spoken line. Words in square brackets are a run-up: spoken, then cut away."""
    wave, model = path.with_name("spoken.wav"), path.with_name("manner.htsvoice")
    model.write_bytes(model_for(manner))
    run_up, _, line = words.removeprefix("[").rpartition("]")
    script = f"""(begin
        (voice_cmu_us_slt_arctic_hts)
        (set! hts_engine_params (append '(("-r" {manner.pace}) ("-m" "{model}")) hts_engine_params))
        (set! spoken (SynthText "{run_up}{line}"))
        (utt.save.wave spoken "{wave}" 'riff)
        (print (item.feat (nth {len(run_up.split())} (utt.relation.items spoken 'Word)) "word_start")))"""
    # One Festival a line: a running one does not reliably change its model.
    line_start = float(run("festival", "--heap", FESTIVAL_HEAP, "--batch", script))
    cut = f"trim {line_start}" if run_up else ""
    master(wave, path, manner.loudness, f"{cut} {POLISH} speed {manner.speed_up} rate 32000 {EVEN_OUT} {TRIM}")


def register_lines():
    """Registers a sound for each row of the table."""
    for row in Path(__file__).with_name("voice.tsv").read_text(encoding="utf-8").splitlines():
        if row and not row.startswith("#"):
            name, manner, words = row.split("\t")
            sound(name, (words, manner), functools.partial(speak, words, MANNERS[manner]))


register_lines()
