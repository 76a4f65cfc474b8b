"""Bug race: a sports-day lawn that joins itself on every side, and the runners in their racing vests."""

from kit import *

SAND = Colour("#fbeec8", "#f0d9a4", "#cfae70")
TURF = Colour("#d2f0a8", "#aedc84", "#82bf68")
WIDTH, HEIGHT = 2048, 1536


def sandpit(chance):
    """A worn patch, with the prints of those who ran before."""
    outline = blob_path(chance.uniform(150, 190), chance.uniform(100, 130), chance.randrange(99))
    prints = "".join(ellipse(3, 5, SAND.dark, (-9, 9)[step % 2] + step * step / 4 - 20, step * 17 - 70, 0, opacity=.6)
                     for step in range(9))
    return (stroke(outline, TURF.dark, 12, .5) + shape(outline, SAND.mid, 2.5, SAND.dark) + prints
            + "".join(at(*polar(chance.uniform(50, 95), chance.randrange(360)), pebble(chance)) for _ in range(7)))


def pebble(chance):
    """A small, pale stone."""
    return ellipse(chance.uniform(5, 12), chance.uniform(4, 8), chance.choice((SAND.light, STONE.light, WOOD.mid)),
                   line=1.5, ink=SAND.dark)


def posy(chance):
    """A few flat flowers, too small to be taken for a hurdle."""
    colour = chance.choice((PINK, PLUM, SUN, SKY, WHITE))
    return (around(5, frond(40, LEAF, .4))
            + "".join(at(*polar(22, 120 * place + 20), flower(chance.uniform(13, 17), colour)) for place in range(3)))


def bunting(chance):
    """A string of flags between two pegs, lying in the grass."""
    flags = "".join(at(-125 + 36 * place, 15 - (place - 3.5) ** 2 * 1.1,
                       shape("M-15 0H15L0 34Z", colour.light, 2, colour.dark),
                       turn=14 - 4 * place) for place, colour in enumerate(RAINBOW))
    pegs = mirrored(at(150, -6, button(TOFFEE, radius=11)))
    return turned(chance.uniform(-35, 35), flags, stroke("M-150-6Q0 36 150-6", PAPER, 3), pegs)


# The road's pieces meet out of step: across a line a tile's edge may lie on another's edge, on its middle or
# 128 points in from an edge, shifted any way along the line. Along those lines, measured from the top, the grass
# is plain and of one shade, and the garden's things lie in the two bands between them.
PLAIN = ((0, 198), (698, 838), (1338, HEIGHT))
BANDS = (448, 1088)


def in_plain(y, reach=0):
    """Whether something of this reach at height y would touch the plain grass."""
    return any(top - reach < y < bottom + reach for top, bottom in PLAIN)


def ground(seed):
    """One tile: two bands of sand, bunting and flowers, each thing in its own place, on an even lawn."""
    features = (sandpit, bunting, sandpit, lambda chance: around(3, at(0, -62, posy(chance))))
    places = "".join(at(256 + 512 * column, middle, scatter(
        60, 60, 1, features[(column + 3 * row + seed) % 4], seed=seed * 20 + row * 4 + column))
        for row, middle in enumerate(BANDS) for column in range(4))
    worn = "".join(glow(230, TURF.dark, 256 + 512 * column + 120 * (row - .5), middle, .22, .9)
                   for row, middle in enumerate(BANDS) for column in range(4) if (column + row + seed) % 2)
    strewn = scatter(WIDTH, HEIGHT, 150, lambda chance: chance.choice(
        (daisy(12), daisy(9), clover(14), clover(11), daisy(14), posy(chance))), seed=seed,
        avoid=lambda x, y: in_plain(y, 70) or not 40 < x < WIDTH - 40)
    return lawn(WIDTH, HEIGHT, TURF, shade=0) + worn + faded(.85, strewn) + at(-30, -30, places)


picture("phase8_bg1.jpg", WIDTH, HEIGHT, ground(1))
picture("phase8_bg2.jpg", WIDTH, HEIGHT, ground(2))

VEST = at(0, 21, patterned(box_path(41, 36, 15), RED, area(-30, -5, 60, 10, PAPER), line=2.5), star(12))
for frame in FRAMES:
    # Any wider, and neighbours in the formation would push each other.
    sprite(f"Phase8_cocK{frame}.png", 92, 124, shadowed(scaled(1.14, cockroach(frame), VEST)))
    sprite(f"LevelScreen_Spidy{frame}.png", 100, 100, shadowed(scaled(.9, spider(frame))))
