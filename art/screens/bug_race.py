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


def ground(seed):
    """One tile: a loose grid of places, each with one feature. They keep clear of the edges, where the road's
    pieces may meet out of step."""
    features = (sandpit, bunting, sandpit, lambda chance: around(3, at(0, -62, posy(chance))))
    places = "".join(at(40 + 492 * column, 40 + 485 * row, at(170, 150, scatter(
        152, 185, 1, features[(column + 3 * row + seed) % 4], seed=seed * 20 + row * 4 + column)))
        for row in range(3) for column in range(4))
    strewn = scatter(WIDTH - 100, HEIGHT - 100, 150, lambda chance: chance.choice(
        (daisy(12), daisy(9), clover(14), clover(11), daisy(14), posy(chance))), seed=seed)
    return lawn(WIDTH, HEIGHT, TURF) + faded(.85, at(50, 50, strewn)) + places


picture("phase8_bg1.jpg", WIDTH, HEIGHT, ground(1))
picture("phase8_bg2.jpg", WIDTH, HEIGHT, ground(2))

VEST = at(0, 21, patterned(box_path(41, 36, 15), RED, area(-30, -5, 60, 10, PAPER), line=2.5), star(12))
for frame in FRAMES:
    # Any wider, and neighbours in the formation would push each other.
    sprite(f"Phase8_cocK{frame}.png", 92, 124, shadowed(scaled(1.14, cockroach(frame), VEST)))
    sprite(f"LevelScreen_Spidy{frame}.png", 100, 100, shadowed(scaled(.9, spider(frame))))
