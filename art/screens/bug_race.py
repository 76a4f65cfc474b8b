"""Bug race: sandy garden ground that joins itself on every side, and the runners in their racing bibs."""

from kit import *

SAND = Colour("#f6e2b4", "#e9cd96", "#c9a468")
MOSS = Colour("#c6dc96", "#a6c878", "#7fa85e")
WIDTH, HEIGHT = 2048, 1536


def footprints():
    """Where a bug has run before."""
    return "".join(ellipse(3, 5, SAND.dark, (-9, 9)[step % 2] + step * step / 9, step * 17 - 90, 0, opacity=.55)
                   for step in range(11))


def tuffet(chance):
    """A low island of grass and flowers; nothing to mistake for a hurdle."""
    seed = chance.randrange(99)
    blooms = (daisy(15), flower(16, PINK), flower(15, PLUM), clover(17), flower(15, SUN, heart=ORANGE), clover(14))
    blades = around(11, at(0, -44, frond(52, MOSS, .5)), turned(16, at(0, -36, frond(46, LIME, .45))))
    return (shape(blob_path(128, 104, seed), SAND.dark, 0, opacity=.3)
            + at(0, 0, blades, shape(blob_path(62, 58, seed + 1), MOSS.mid, 0), scale=(1.15, .92))
            + "".join(at(*polar(38, 72 * place + seed), bloom) for place, bloom in enumerate(chance.sample(blooms, 5))))


def paving(chance):
    """A few flagstones, sunk into the sand."""
    return "".join(at(x, y + 3, shape(outline, SAND.dark, 0, opacity=.6)) + at(x, y, shape(outline, SAND.light, 2, SAND.dark))
                   for x, y in ((-62, 12), (44, -34), (46, 54))
                   for outline in [blob_path(chance.uniform(42, 54), chance.uniform(34, 42), chance.randrange(99))])


def litter(chance):
    """What the wind and the sewing box have dropped."""
    twig = tube("M-30 4Q0-6 30 2M2-2 16-16", TOFFEE.light, 3, 1.2)
    petal = frond(34, chance.choice((ORANGE, LIME, SUN)), .55)
    return turned(chance.randrange(360), faded(.7, chance.choice((twig, petal, petal, round_button(chance.randrange(36), 11)))))


def pebble(chance):
    """A small, pale stone."""
    return ellipse(chance.uniform(5, 12), chance.uniform(4, 8), chance.choice((SAND.light, STONE.light, WOOD.mid)),
                   line=1.5, ink=SAND.dark)


def ground(seed):
    """One tile. Whatever is large keeps clear of the edges, where the road's pieces may meet out of step."""
    def inland(count, margin, draw, salt):
        return at(margin, margin, scatter(WIDTH - 2 * margin, HEIGHT - 2 * margin, count, draw, seed=seed + salt))

    grit = tile(256, 256, scatter(256, 256, 46, lambda chance: dot(chance.uniform(1, 2.4), chance.choice(
        (SAND.light, SAND.dark)), opacity=.6), seed=3, wrap=3))
    return (area(0, 0, WIDTH, HEIGHT, SAND.mid) + area(0, 0, WIDTH, HEIGHT, grit)
            + inland(26, 170, lambda chance: glow(160, chance.choice((SAND.light, SAND.dark)), opacity=.4), 10)
            + inland(16, 130, lambda chance: turned(chance.randrange(360), footprints()), 20)
            + inland(22, 120, paving, 50) + inland(260, 16, pebble, 30) + inland(70, 40, litter, 60)
            + faded(.62, inland(14, 140, tuffet, 40)))


picture("phase8_bg1.jpg", WIDTH, HEIGHT, ground(1))
picture("phase8_bg2.jpg", WIDTH, HEIGHT, ground(2))

BIB = at(0, 24, circle(13, PAPER, line=2), star(10, RED))
for frame in FRAMES:
    # Any wider, and neighbours in the formation would push each other.
    sprite(f"Phase8_cocK{frame}.png", 92, 124, shadowed(scaled(1.14, cockroach(frame), BIB)))
    sprite(f"LevelScreen_Spidy{frame}.png", 100, 100, shadowed(scaled(.9, spider(frame))))
