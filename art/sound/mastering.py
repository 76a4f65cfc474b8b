"""The last step of every sound: polish it with SoX, bring it to its loudness and encode it as Ogg Vorbis."""

import hashlib
import math
import subprocess
from array import array
from pathlib import Path

from kit.registry import asset

PEAK_CEILING = -2.0  # dB; leaves room for the overshoot of the encoder
METER_RATE = 16000
METER_BLOCK = METER_RATE // 20
METER_GATE = 0.01  # blocks with less than this share of the loudest block's power are pauses
EAR_WEIGHTING = "highpass 60 treble 4 1500"
METER_HEADROOM = 6  # dB; keeps the weighting from clipping

# Cuts the silence off both ends, and fades the cuts so that they do not click.
TRIM = "silence 1 0.002 -58d fade 0.002 reverse silence 1 0.002 -58d fade 0.02 reverse"

MASTERING_DIGEST = hashlib.sha256(Path(__file__).read_bytes()).hexdigest()


def sound(name, recipe, make):
    """Registers a sound, which is remade when its recipe, its maker or the mastering changes."""
    asset(name, MASTERING_DIGEST + repr(recipe), make)


def run(*command):
    """Runs a tool and returns its output; what it said on failing goes into the error."""
    result = subprocess.run([str(word) for word in command], capture_output=True)
    if result.returncode:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace')}")
    return result.stdout


def sox(*arguments, effects=""):
    """Runs SoX repeatably and without dither."""
    return run("sox", "-R", "-D", *arguments, *effects.split())


def read_samples(wave, effects=""):
    """Reads a sound file as numbers from -1 to 1."""
    return array("f", sox(wave, "-t", "f32", "-", effects=effects))


def loudness_of(wave):
    """Measures, in dB below full scale, the mean power of a file as the ear weighs it, without its pauses."""
    samples = read_samples(wave, f"gain -{METER_HEADROOM} channels 1 {EAR_WEIGHTING} rate {METER_RATE}")
    blocks = (samples[start:start + METER_BLOCK] for start in range(0, len(samples), METER_BLOCK))
    powers = [math.hypot(*block) ** 2 / METER_BLOCK for block in blocks]
    gate = METER_GATE * max(powers)
    heard = [power for power in powers if power > gate]
    return 10 * math.log10(sum(heard) / len(heard)) + METER_HEADROOM


def peak_of(wave):
    """Measures a file's highest sample in dB below full scale."""
    samples = read_samples(wave)
    return 20 * math.log10(max(max(samples), -min(samples)))


def master(wave, path, loudness, effects="", quality=4):
    """Applies SoX effects to a wave file and encodes it at the given loudness, or as near as its peak allows."""
    polished, levelled = path.with_name("polished.wav"), path.with_name("levelled.wav")
    sox(wave, "-b", 32, polished, effects=effects)
    gain = min(loudness - loudness_of(polished), PEAK_CEILING - peak_of(polished))
    sox(polished, "-b", 16, levelled, effects=f"gain {gain:.2f}")
    run("oggenc", "--quiet", "--serial", 1, "--quality", quality, "--output", path, levelled)
