"""Backdrops, placed by their top left corner. They use no filters, so even the largest render quickly.

Wood, lawn, felt, gingham, water and soil join themselves on all sides when their sizes are multiples of 256.
"""

import functools
import math
import random

from .foliage import cloud
from .palette import BARK, FELT, LEAF, PAPER, RED, SKY, WOOD, Colour, linear, mix, radial
from .shapes import area, at, box_path, clipped, dot, ellipse, glow, scatter, shape, stroke, tile, turned, wave_path

_TILE = 256


def _mottle(width, height, colour, seed, strength):
    """Broad, soft patches of light and shade that hide the repeat of a tile."""
    def patch(chance):
        return glow(chance.uniform(110, 220), chance.choice((colour.light, colour.dark)), opacity=strength)

    if max(width, height) <= _TILE:
        return ""
    patches = scatter(width, height, max(1, width * height // 45000), patch, seed, wrap=220)
    return clipped(box_path(width, height, 0, width / 2, height / 2), patches)


@functools.cache
def _grain(colour):
    """A fill of long, wandering wood fibres."""
    chance = random.Random(5)
    fibres = []
    for _ in range(70):
        y, tone = chance.uniform(0, _TILE), chance.choice((colour.dark, colour.dark, colour.light))
        fibre = stroke(wave_path(-chance.randrange(1024), 1024, y, chance.uniform(1, 5), chance.choice((512, 1024))),
                       tone, chance.choice((1, 1.5, 2, 3, 7)), round(chance.uniform(0.08, 0.24), 2))
        fibres += [at(0, shift, fibre) for shift in (-_TILE, 0, _TILE) if -12 < y + shift < _TILE + 12]
    return tile(1024, _TILE, *fibres)


def wood(width, height, colour=WOOD, plank=128, seed=0):
    """Planks lying across, with grain and knots; a plank height of 0 gives one board."""
    chance = random.Random(seed)
    boards = [area(0, 0, width, height, colour.mid)]
    for top in range(0, height, plank or height):
        tall, shift = min(plank or height, height - top), chance.randrange(1024)
        boards += [area(0, top, width, tall, chance.choice((colour.light, colour.dark)), chance.uniform(0.03, 0.16)),
                   at(-shift, 0, area(shift, top, width, tall, _grain(colour)))]
        if plank and width > 300:
            rings = (ellipse(9 * ring ** 1.3, 3.6 * ring, "none", line=1.6, ink=colour.dark, opacity=0.5 / ring)
                     for ring in range(1, 5))
            boards += [at(chance.uniform(70, width - 70), top + tall * chance.uniform(0.3, 0.7), *rings,
                          ellipse(5, 2, colour.dark, line=0, opacity=0.5)),
                       area(0, top, width, 3, mix(colour.dark, BARK.dark, 0.3), 0.55),
                       area(0, top + 3, width, 2, colour.light, 0.7)]
    return "".join(boards)


@functools.cache
def _blades(colour):
    """A fill of short grass."""
    def sprig(chance):
        tone = chance.choice((colour.light, colour.dark, colour.dark))
        blades = shape("M-5 0Q-6-8-11-13-3-9-1-2 0-12 2-19 4-10 3-2 6-9 12-12 7-6 7 0Z", tone, 0, opacity=0.3)
        return at(0, 0, blades, turn=chance.uniform(-22, 22), scale=chance.uniform(0.6, 1.15))

    return tile(_TILE, _TILE, scatter(_TILE, _TILE, 64, sprig, 3, wrap=26))


def lawn(width, height, colour=LEAF, seed=0, shade=0.3):
    """Grass from above; shade is the strength of its broad patches of light and shade."""
    return (area(0, 0, width, height, colour.mid) + _mottle(width, height, colour, seed, shade)
            + area(0, 0, width, height, _blades(colour)))


@functools.cache
def fibres(colour=FELT):
    """A see-through fill of felt fibres, to lay over any shape of that colour."""
    def fibre(chance):
        return turned(chance.uniform(0, 180),
                      stroke("M-4 0Q0 3 4 0", chance.choice((colour.light, colour.dark)), 1, 0.3))

    return tile(128, 128, scatter(128, 128, 170, fibre, 1, wrap=6))


def felt(width, height, colour=FELT, seed=0):
    """Soft felt."""
    return (area(0, 0, width, height, colour.mid) + _mottle(width, height, colour, seed, 0.16)
            + area(0, 0, width, height, fibres(colour)))


def gingham(width, height, colour=RED, check=64, strength=0.36):
    """A woven, checked cloth."""
    checks = tile(2 * check, 2 * check, area(0, 0, check, 2 * check, colour.mid, strength),
                  area(0, 0, 2 * check, check, colour.mid, strength))
    weave = tile(4, 4, area(0, 0, 4, 1, PAPER, 0.22), area(0, 0, 1, 4, colour.dark, 0.07))
    return "".join(area(0, 0, width, height, fill) for fill in (FELT.mid, checks, weave))


def water(width, height, colour=SKY, seed=0):
    """Rippling water from above."""
    def ripple(chance):
        tone = chance.choice((PAPER, colour.light, colour.dark))
        return at(0, 0, stroke("M-30 0q10 8 20 0 10 8 20 0 10 8 20 0", tone, 3, 0.32), scale=chance.uniform(0.6, 1.2))

    return (area(0, 0, width, height, colour.mid) + _mottle(width, height, colour, seed, 0.3)
            + area(0, 0, width, height, tile(_TILE, _TILE, scatter(_TILE, _TILE, 9, ripple, seed, wrap=44))))


def soil(width, height, colour=Colour("#d9ae7c", "#b5824f", "#80542f"), seed=0):
    """Earth or sand with crumbs and grit."""
    def crumb(chance):
        size = chance.choice((1, 1.5, 2, 2, 3, 5))
        return dot(size, colour.dark, 0.6, 1, 0.35) + dot(size * 0.85, colour.light, opacity=chance.choice((0, 0.55)))

    return (area(0, 0, width, height, colour.mid) + _mottle(width, height, colour, seed, 0.3)
            + area(0, 0, width, height, tile(_TILE, _TILE, scatter(_TILE, _TILE, 120, crumb, seed, wrap=8))))


def sky(width, height, top="#6cc3f7", bottom="#e2f6ff", clouds=4, seed=0):
    """A clear sky with clouds in its upper half."""
    def puff(chance):
        return cloud(chance.uniform(120, 230), round(chance.uniform(0.65, 0.95), 2))

    return (area(0, 0, width, height, linear(top, bottom))
            + (at(0, 40, scatter(width, height * 0.4, clouds, puff, seed)) if clouds else ""))


def hills(width, top, bottom, colour=LEAF, swell=30, seed=0):
    """Rolling ground from about y top down to bottom; it joins itself left and right."""
    chance = random.Random(seed)
    first, second = chance.uniform(0, math.tau), chance.uniform(0, math.tau)
    turns = (math.tau * step / 64 for step in range(-1, 66))
    crest = "L".join(f"{width * turn / math.tau:.1f} "
                     f"{top + swell * (0.7 * math.sin(turn + first) + 0.4 * math.sin(2 * turn + second)):.1f}"
                     for turn in turns)
    return shape(f"M{crest}V{bottom}H{-width / 64}Z", colour.matt, 0) + stroke(f"M{crest}", colour.light, 4, 0.7)


def vignette(width, height, tone="#5a3010", strength=0.38):
    """Darkens the rim of a backdrop."""
    return area(0, 0, width, height, radial((0.55, tone, 0), (1, tone, strength), reach=0.75))
