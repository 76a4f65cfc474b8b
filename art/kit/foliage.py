"""The garden: leaves, grass, flowers, stones and weather. What grows stands on the origin."""

import random

from .palette import BARK, FELT, INK, LEAF, LIME, ORANGE, PAPER, PINE, PINK, RED, STONE, SUN, linear, mix
from .shapes import (around, at, blob_path, circle, dot, ellipse, glow, highlight, mirrored, patterned, scaled, shape,
                     stroke, tube, turned)
from .creatures import face

LEAF_INK = "#245f35"


def frond(length=200, colour=LEAF, width=0.42):
    """A veined leaf growing up from the origin; width is its share of the length."""
    reach, line = length * width * 0.66, min(4, 1.5 + length / 80)
    half = f"{reach:.1f} {-length * 0.17:.1f} {reach:.1f} {-length * 0.65:.1f} 0 {-length:g}"
    blade = f"M0 0C{half}C{-reach:.1f} {-length * 0.65:.1f} {-reach:.1f} {-length * 0.17:.1f} 0 0Z"
    ribs = "".join(f"M0 {-length * height:.1f}q{reach * spread * 0.6:.1f} {-length * 0.05:.1f} {reach * spread:.1f} "
                   f"{-length * 0.15:.1f}"
                   for height, spread in ((0.14, 0.46), (0.32, 0.52), (0.5, 0.42), (0.67, 0.24)))
    vein = mix(colour.light, PAPER, 0.3)
    return (shape(blade, colour, 0) + shape(f"M0 0C{half}Z", colour.dark, 0, opacity=0.2)
            + mirrored(stroke(ribs, vein, line * 0.7, 0.6)) + stroke(f"M0 0V{-length * 0.88:.1f}", vein, line, 0.8)
            + shape(blade, "none", line, mix(colour.dark, INK, 0.45)))


def fronds(length=240, count=5, spread=110, seed=0):
    """A fan of leaves from the origin, dark ones behind: for corners and edges."""
    chance = random.Random(seed)
    angles = [spread * (index / max(1, count - 1) - 0.5) + chance.uniform(-5, 5) for index in range(count)]
    return ("".join(turned(angle, frond(length * chance.uniform(0.9, 1.05), PINE)) for angle in angles[::2])
            + "".join(turned(angle, frond(length * chance.uniform(0.75, 0.92))) for angle in angles[1::2]))


def fern(length=200, colour=LEAF):
    """A stem with paired leaflets, growing up from the origin."""
    pairs = (at(0, -length * (0.1 + 0.11 * index), frond(length * (0.3 - 0.024 * index), colour), turn=62 - 3 * index)
             for index in range(7))
    return (stroke(f"M0 0V{-length * 0.85:.1f}", LEAF_INK, 4) + mirrored(*pairs)
            + at(0, -length * 0.82, frond(length * 0.18, colour)))


def grass_tuft(height=60, colour=LEAF, seed=0, line=2):
    """A few curved blades growing up from the origin."""
    chance = random.Random(seed)
    blades = []
    for lean in (-2, 2, -1, 1, 0):
        tall = height * chance.uniform(0.8, 1) * (1 - 0.16 * abs(lean))
        root, tip, half = lean * height * 0.07, height * (lean * 0.24 + chance.uniform(-0.07, 0.07)), height * 0.08
        blades.append(shape(f"M{root - half:.1f} 0Q{root - half:.1f} {-tall * 0.6:.1f} {tip:.1f} {-tall:.1f}"
                            f"Q{root + half:.1f} {-tall * 0.5:.1f} {root + half:.1f} 0Z",
                            linear(colour.light, colour.mid, colour.dark), line, mix(colour.dark, INK, 0.35)))
    return "".join(blades)


def grass_edge(width, height=70, colour=LEAF, seed=0):
    """A row of tufts standing on y 0, from x 0 to width."""
    chance = random.Random(seed)
    return "".join(at(x + chance.uniform(-8, 8), 4, grass_tuft(height * chance.uniform(0.65, 1), colour, seed + x))
                   for x in range(0, width + 1, int(height * 0.5)))


def flower(radius=50, colour=PINK, petals=6, heart=SUN, pointed=False, smiling=False):
    """A flower head from above."""
    half = min(30, 135 / petals)
    petal = (f"M0 0C{-half * 1.2:.1f}-20 {-half * 0.7:.1f}-38 0-50C{half * 0.7:.1f}-38 {half * 1.2:.1f}-20 0 0Z"
             if pointed else f"M0 0C{-half * 1.3:.1f}-26 {-half:.1f}-49 0-49S{half * 1.3:.1f}-26 0 0Z")
    line = min(4, 150 / radius)
    centre = (circle(22, heart, line=line) + face(19) if smiling
              else circle(15, heart, line=line) + around(6, dot(1.6, heart.dark, y=-8)))
    return scaled(radius / 50, around(petals, shape(petal, linear(colour.light, colour.mid, colour.dark), line,
                                                    mix(colour.dark, INK, 0.6)),
                                      stroke("M0-18V-34", colour.dark, 1.6, 0.4)), centre)


def daisy(radius=30):
    """A white daisy from above."""
    return flower(radius, FELT, 10)


def standing_flower(height=160, colour=PINK, petals=6, smiling=False):
    """A flower on a leafy stem, growing up from the origin."""
    return scaled(height / 160, at(0, -22, frond(58), turn=-55), at(2, -40, frond(52), turn=52),
                  tube("M0 0Q8-60 0-120", LEAF, 6, 2.2), at(0, -120, flower(40, colour, petals, smiling=smiling)))


def clover(radius=24, colour=LEAF):
    """A three-leaved clover from above."""
    leaflet = shape("M0 0C-22-12-14-30 0-21 14-30 22-12 0 0Z", colour, 1.8, LEAF_INK)
    return scaled(radius / 24, around(3, leaflet, stroke("M0-3V-16", colour.light, 1.5)))


def lily_pad(radius=70, colour=LEAF):
    """A floating leaf from above."""
    pad = "M0-6 14-68A70 70 0 1 1-10-69Z"
    return scaled(radius / 70, patterned(pad, colour, around(9, stroke("M0 8V58", colour.light, 2.5, 0.6))))


def mushroom(height=100, colour=RED):
    """A spotted toadstool standing on the origin."""
    spots = "".join(dot(radius, FELT.mid, x, y) for radius, x, y in ((10, -24, -72), (8, 6, -88), (11, 26, -64),
                                                                     (6, -2, -58), (7, -46, -52)))
    return scaled(height / 100, shape("M-14-50C-14-30-24-8-18-3Q0 4 18-3C24-8 14-30 14-50Z", FELT),
                  patterned("M-52-50C-50-114 50-114 52-50 50-34-50-34-52-50Z", colour, spots))


def stone(rx=50, ry=36, colour=STONE, seed=0):
    """A speckled pebble centred on the origin."""
    chance = random.Random(seed)
    specks = (dot(chance.uniform(1, 3), colour.dark, chance.uniform(-rx, rx), chance.uniform(-ry, ry), 0.4)
              for _ in range(12))
    return patterned(blob_path(rx, ry, seed), colour, *specks, scaled((1, ry / rx), highlight(rx * 0.9, opacity=0.5)),
                     line=min(3.5, 1.5 + rx / 20))


def _puffs(circles, fill, ink, line):
    """Overlapping circles (radius, x, y) under one outline."""
    return ("".join(dot(radius + line, ink, x, y) for radius, x, y in circles)
            + "".join(dot(radius, fill, x, y) for radius, x, y in circles))


def bush(width=220, colour=LEAF, berries=None):
    """A leafy bush standing on the origin."""
    circles = ((44, -30, -74), (42, 32, -70), (38, -70, -38), (38, 70, -38), (42, -22, -40), (40, 26, -38))
    fruit = (circle(6, berries, x, y, 2) for x, y in ((-70, -44), (-34, -88), (-12, -40), (30, -82), (62, -36)))
    return scaled(width / 220, _puffs(circles, colour.matt, mix(colour.dark, INK, 0.4), 3), *(fruit if berries else ()))


def tree(height=320, colour=LEAF, fruit=None):
    """A round tree standing on the origin."""
    trunk = shape("M-30 0Q-12-30-16-170H16Q12-30 30 0Z", BARK.barrel, 3)
    return scaled(height / 320, trunk, at(0, -185, bush(220, colour, fruit)), at(0, -120, bush(270, colour, fruit)))


def cloud(width=200, opacity=1):
    """A soft, unoutlined cloud centred on the origin."""
    outline = "M-70 36A29 29 0 0 1-68-21 36 36 0 0 1-8-32 34 34 0 0 1 52-14 27 27 0 1 1 72 36Z"
    return scaled(width / 200, shape(outline, linear((0.45, PAPER), (1, "#d8ecfa")), 0, opacity=opacity))


def sun(radius=60):
    """A smiling sun centred on the origin; its rays reach 1.5 x the radius."""
    rays = around(12, shape("M-11-64 0-88 11-64Z", SUN.mid, 3, ORANGE.mid))
    return scaled(radius / 60, glow(170, SUN.light, opacity=0.8), rays, circle(58, SUN, line=3, ink=ORANGE.mid),
                  face(46, mood="laughing"))


def acorn(height=70):
    """An acorn centred on the origin."""
    scales = stroke("M-30-8q6 8 12 0t12 0 12 0 12 0 12 0M-24-18q6 8 12 0t12 0 12 0 12 0", BARK.dark, 2)
    return scaled(height / 70, tube("M0-22Q0-30 5-32", BARK, 4, 2.5),
                  shape("M-22-4C-24 20-8 28 0 34 8 28 24 20 22-4Z", LIME, 3),
                  ellipse(3, 8, PAPER, -12, 10, 0, opacity=0.6),
                  patterned("M-27-2C-28-32 28-32 27-2Q0 5-27-2Z", BARK, scales, line=3))
