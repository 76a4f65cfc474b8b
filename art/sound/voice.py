"""Speaks the lines of voice.tsv with Festival."""

import functools
import subprocess
from pathlib import Path
from typing import NamedTuple

from sound.mastering import TRIM, master, sound


class Manner(NamedTuple):
    """A way of speaking."""

    pace: float  # 1 is the voice's own
    lift: float  # semitones above the voice's own pitch
    melody: float  # how widely the pitch moves; 1 is the voice's own
    speed_up: float = 1  # plays the recording faster, which makes the speaker smaller
    loudness: float = -17


MANNERS = {
    "tell": Manner(pace=0.95, lift=1.5, melody=1.8),
    "cheer": Manner(pace=0.95, lift=2.5, melody=2.2),
    "soothe": Manner(pace=0.97, lift=1, melody=1.5),
    "name": Manner(pace=0.85, lift=1.5, melody=1.5),
    "squeak": Manner(pace=0.9, lift=3, melody=2.5, speed_up=1.55, loudness=-21),
}

# Less rumble, a little warmth and presence, and even syllables, for a tablet's small speaker.
POLISH = "gain -6 highpass 90 equalizer 260 1q 1 equalizer 3200 0.8q 2.5 gain -n -3"
EVEN_OUT = "compand 0.002,0.06 6:-70,-70,-22,-22,0,-13 0 -20 0.004"


@functools.cache
def festival():
    """Starts this worker's one Festival, since starting takes longer than speaking; it ends with the worker."""
    process = subprocess.Popen(["festival", "--pipe"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    process.stdin.write("(voice_cmu_us_slt_arctic_hts) (set! own_params hts_engine_params)\n")
    return process


def speak(words, manner, path):
    """Writes one spoken line."""
    wave = path.with_name("spoken.wav")
    settings = f'("-r" {manner.pace}) ("-fm" {manner.lift}) ("-jf" {manner.melody})'
    speaker = festival()
    speaker.stdin.write(f"""
        (set! hts_engine_params (append '({settings}) own_params))
        (utt.save.wave (SynthText "{words}") "{wave}" 'riff)
        (begin (format t "done\\n") (fflush nil))
    """)
    speaker.stdin.flush()
    speaker.stdout.readline()
    master(wave, path, manner.loudness, f"{POLISH} speed {manner.speed_up} rate 32000 {EVEN_OUT} {TRIM}")


def register_lines():
    """Registers a sound for each row of the table."""
    for row in Path(__file__).with_name("voice.tsv").read_text(encoding="utf-8").splitlines():
        if row and not row.startswith("#"):
            name, manner, words = row.split("\t")
            sound(name, (words, manner), functools.partial(speak, words, MANNERS[manner]))


register_lines()
