"""Find numbers: a summer meadow with a pond and a winding path, seen by a bee."""

from kit import *

MEADOW = Colour("#b4e284", "#8aca66", "#5fa652")
SAND = Colour("#f8e6b8", "#ead099", "#c4a066")
PATH = "M-40 640C300 560 420 760 760 690S1060 330 1330 470 1560 1010 1380 1200 1500 1480 1560 1580"


def pond():
    """Lily pads on still water."""
    return (shape(blob_path(230, 160, 4), SAND.mid, 3, SAND.dark) + shape(blob_path(208, 138, 4), "#8fd6fa", 3, PAPER)
            + shape(blob_path(170, 104, 4), "#68c2f4", 0) + at(-70, -24, lily_pad(38))
            + at(84, 30, lily_pad(30), turn=120)
            + stroke("M-30 50q12-8 24 0t24 0M20-52q12-8 24 0t24 0", SKY.light, 3.5))


def drift(chance):
    """Small flowers of one kind that grow together."""
    colour = chance.choice((PINK, PLUM, SKY, WHITE, ORANGE))
    return "".join(at(*polar(chance.uniform(16, 62), 60 * place), around(3, frond(26, LEAF)),
                      flower(chance.uniform(11, 16), colour)) for place in range(6))


def hive():
    """The bee's straw home."""
    return ("".join(box(width, 34, SUN.matt, 0, y, 17)
                    for width, y in ((60, -52), (104, -28), (128, -2), (134, 26), (120, 52)))
            + shape("M-18 68V46A18 18 0 0 1 18 46V68Z", BARK.dark))


picture("Phase16_BG.jpg", 2048, 1536,
        lawn(2048, 1536, MEADOW),
        scatter(2048, 1536, 230, lambda chance: chance.choice((daisy(12), clover(15), clover(12), daisy(9))), seed=2),
        scatter(2048, 1536, 34, drift, seed=8),
        stroke(PATH, SAND.dark, 96, .6), stroke(PATH, SAND.mid, 86), stroke(PATH, SAND.light, 10, dash="0 46"),
        at(1700, 1210, pond()), at(250, 1180, pond(), turn=160, scale=.7), at(700, 170, hive()),
        at(520, 640, snail(), scale=.7), at(1420, 640, ladybird(1), turn=150, scale=.55),
        at(470, 1400, caterpillar(2), scale=.7), at(1700, 1140, dragonfly(1), turn=-30, scale=.7),
        *(at(x, y, mushroom(62, colour)) for x, y, colour in (
            (950, 200, RED), (1000, 216, PLUM), (1880, 560, RED), (620, 1190, ORANGE), (1180, 1300, RED),
            (130, 420, PLUM))),
        *(at(x, y, stone(34, 24, seed=x)) for x, y in ((860, 860), (1480, 120), (330, 980), (1930, 900))),
        *(at(x, y, fronds(190, seed=x + y), turn=turn) for x, y, turn in (
            (0, 0, 135), (2048, 0, -135), (0, 1536, 45), (2048, 1536, -45), (1024, 1550, 0), (1300, -20, 180))))

# Each has its heart where the level writes its number; leaves fill the other side.
FLOWERS = ((RED, 7, False, 0, 0), (PLUM, 9, True, -30, 20), (PINK, 6, False, 0, 0), (SKY, 8, False, -20, 20),
           (ORANGE, 12, True, -20, 20), (WHITE, 11, False, -60, 0))
for number, (colour, petals, pointed, x, y) in enumerate(FLOWERS, 1):
    sprite(f"Phase16_Flower{number}.png", 360, 300, shadowed(at(
        x, y, turned(62, frond(165, PINE)), turned(118, frond(150, LEAF)), flower(112, colour, petals, pointed=pointed),
        ball(58, SUN if colour is not ORANGE else TOFFEE), stitches(circle_path(50), PAPER, 2.5)), lift=6))

for number, colour in enumerate((LEAF, LIME, PINE, ORANGE, LEAF, SUN, TEAL, LIME), 1):
    leaf = clover(56) if number == 5 else at(0, 64, frond(128, colour, .4 + number % 3 * .09))
    sprite(f"phase16_leave{number}.png", 150, 150, shadowed(turned(47 * number, leaf), lift=4))

for number, frame in enumerate((1, 2, 3, 4, 5, 3), 1):
    sprite(f"phase16_main_char{number}.png", 140, 140, shadowed(scaled(1.15, bee(frame)), lift=7))

sprite("Phase16_Done_Circle.png", 112, 112, tube(circle_path(46), SUN.mid, 9), stitches(circle_path(46), PAPER, 2.5))

# Born above the window, in a band as tall as the way down to it.
particles("phase16_level_complete_prtcl.plist", picture="particle_star.png", capacity=170, rate=170, duration=1,
          life=1.5,
          areaX=512, areaY=320, angle=-90, angleSpread=12, speed=620, speedSpread=160, gravityY=-260, startSize=44,
          startSizeSpread=16, endSize=30, rotationSpread=180, spinSpread=240, fadeFrom=.75, startOpacity=1,
          endOpacity=0,
          colours=[colour.mid for colour in (RED, SUN, SKY, PINK, PLUM, ORANGE)])
