"""A small synthesiser for the effects: gliding tones and filtered noise, laid out in time."""

import math
import random
from array import array
from functools import partial
from typing import NamedTuple

from sound.mastering import TRIM, master, sound, sox

RATE = 44100
RELEASE = 0.008  # seconds; ends every layer without a click

# Timbres, as (multiple of the pitch, strength, how much faster than the tone it dies away).
PURE = ((1, 1, 0),)
WOOD = ((1, 1, 0), (4, 0.3, 12), (9.2, 0.06, 30))
BELL = ((1, 1, 0), (2, 0.25, 2), (3.01, 0.1, 5), (5.4, 0.04, 12))
REED = ((1, 1, 0), (2, 0.5, 0), (3, 0.35, 0), (4, 0.15, 0), (5, 0.08, 0))
METAL = ((1, 1, 0), (2.76, 0.4, 4), (5.4, 0.12, 10))


class Tone(NamedTuple):
    """A tone that glides through its pitches, which are note names such as "C5" or hertz."""

    pitches: tuple
    seconds: float
    timbre: tuple = PURE
    at: float = 0
    level: float = 1
    attack: float = 0.003  # seconds
    decay: float = 5  # falls to e ** -decay by its end
    wobble: tuple = (0, 0)  # vibrato: hertz, share of the pitch

    def wave(self):
        """Yields the samples, before the envelope."""
        speed, depth = self.wobble
        phase = 0
        for index, (progress, pitch) in enumerate(glide(self.pitches, self.seconds)):
            phase += math.tau * pitch * (1 + depth * math.sin(math.tau * speed * index / RATE)) / RATE
            yield sum(strength * math.exp(-fading * progress) * math.sin(multiple * phase)
                      for multiple, strength, fading in self.timbre if multiple * pitch < RATE / 2)


class Noise(NamedTuple):
    """A band of noise whose centre glides through its pitches: air, cloth, steam, water."""

    pitches: tuple
    seconds: float
    at: float = 0
    level: float = 1
    attack: float = 0.003
    decay: float = 5
    width: float = 0.6  # 0.1 whistles, 1 hisses

    def wave(self):
        """Yields the samples, before the envelope."""
        chance = random.Random(repr(self))
        low = band = smooth = 0
        for _, pitch in glide(self.pitches, self.seconds):
            tuning = 2 * math.sin(math.pi * pitch / RATE)
            low += tuning * band
            band += tuning * (chance.uniform(-1, 1) - low - self.width * band)
            smooth += min(1, 2 * tuning) * (band - smooth)
            yield smooth * math.sqrt(self.width / tuning)


def hertz(pitch):
    """Gives the frequency of a white key's name; a number stands for itself."""
    if not isinstance(pitch, str):
        return pitch
    semitones = "C D EF G A B".index(pitch[0]) + 12 * int(pitch[1])
    return 440 * 2 ** ((semitones - 57) / 12)


def glide(pitches, seconds):
    """Yields, for each sample, the progress from 0 to 1 and the frequency on the way through the pitches."""
    stops = [hertz(pitch) for pitch in (*pitches, pitches[-1])]
    count = round(seconds * RATE)
    for index in range(count):
        leg, share = divmod(index / count * (len(pitches) - 1), 1)
        start, end = stops[int(leg)], stops[int(leg) + 1]
        yield index / count, start * (end / start) ** share


def envelope(layer, time):
    """Gives a layer's strength at a time since its start."""
    rise = math.sin(math.pi / 2 * min(1, time / layer.attack)) ** 2
    release = min(1, (layer.seconds - time) / RELEASE)
    return layer.level * rise * release * math.exp(-layer.decay * time / layer.seconds)


def mix(layers, loop):
    """Adds the layers up; in a loop, what runs past the end comes in at the start."""
    samples = [0.0] * round(RATE * (loop or max(layer.at + layer.seconds for layer in layers)))
    for layer in layers:
        start = round(layer.at * RATE)
        for index, value in enumerate(layer.wave()):
            samples[(start + index) % len(samples)] += value * envelope(layer, index / RATE)
    headroom = 0.5 / max(map(abs, samples))
    return array("f", (sample * headroom for sample in samples))


def render(layers, loudness, loop, room, path):
    """Writes one effect."""
    raw, wave = path.with_name("mix.f32"), path.with_name("mix.wav")
    raw.write_bytes(mix(layers, loop).tobytes())
    sox("-r", RATE, "-c", 1, raw, wave)
    reverb = f"pad 0 0.5 reverb {room} 60 40 0 0 -5" if room else ""
    master(wave, path, loudness, "" if loop else f"{reverb} {TRIM}")


def effect(name, *layers, loudness=-22, loop=0, room=0):
    """Registers an effect; loop is its length in seconds if it repeats, room its reverberation from 0 to 100."""
    recipe = (layers, loudness, loop, room)
    sound(name, recipe, partial(render, *recipe))
