"""Guess shape: a deep pond on which a grasshopper skates figures in golden pollen."""

from kit import *

POND = Colour("#3fb7c4", "#17819f", "#0c4f78")
SHALLOWS = "#7fdcc8"
POLLEN = "#ffe066"


def fish(colour):
    """A goldfish from above, swimming up."""
    fin = shape("M12-14Q38-8 34 12 20 8 12-2Z", colour.light, 2, colour.dark)
    tail = shape("M4 30Q34 52 26 76 10 68 6 58-2 72-18 74-18 48 4 30Z", colour.light, 2, colour.dark)
    body = patterned("M0-48C26-44 20 10 6 42-16 14-26-44 0-48Z", colour, dot(12, PAPER, 9, -8), dot(8, PAPER, -5, 16),
                     line=2.5)
    return mirrored(fin) + tail + body + mirrored(eye(5.5, 8, -33))


def frog():
    """A frog that sits and watches."""
    side = (ellipse(17, 22, LEAF, 34, 22) + ellipse(16, 7, LIME, 40, 42, 3) + circle(16, LEAF, 20, -36))
    return (mirrored(side) + ellipse(31, 30, LEAF, 0, 16) + ellipse(18, 20, FELT.mid, 0, 23, 0)
            + ellipse(39, 25, LEAF, 0, -16) + mirrored(eye(11, 20, -36), dot(6, "#ff8f8f", 27, -11, .8))
            + smile(30, 0, -13) + mirrored(ellipse(10, 6, LIME, 14, 44, 3)))


def rings(x, y, radius):
    """The ripples round something afloat."""
    return "".join(stroke(circle_path(radius + 13 * ring, x, y), PAPER, 2.5, .3 / ring) for ring in (1, 2, 3))


def pond():
    """Dark and plain in the middle, where the figures go; pebbles, fish and lilies keep to the shallows."""
    depth = area(0, 0, 1024, 768, radial((0, NAVY.dark, .6), (.55, POND.dark, .45), (.8, POND.light, .25),
                                         (1, SHALLOWS, .7), x=.5, y=.5, reach=.68))
    pebbles = scatter(1024, 768, 260, lambda chance: stone(chance.uniform(9, 24), chance.uniform(8, 15),
                                                           chance.choice((STONE, WOOD, TEAL)), chance.randrange(9)),
                      4, avoid=lambda x, y: ((x - 512) / 470) ** 2 + ((y - 384) / 400) ** 2 < 1)
    swimmers = (at(200, 400, fish(ORANGE), turn=-14, scale=.75) + at(826, 300, fish(RED), turn=170, scale=.7)
                + at(812, 420, fish(SUN), turn=200, scale=.45))
    pads = ((262, 62, 52, 140), (30, 140, 58, 70), (690, 40, 46, 210), (985, 150, 54, 260), (850, 690, 66, 20),
            (178, 600, 50, -40), (500, 8, 50, 170))
    afloat = "".join(at(x, y, lily_pad(radius), turn=turn) for x, y, radius, turn in pads)
    blooms = at(268, 58, flower(27, PINK, 9, pointed=True)) + at(686, 42, flower(22, WHITE, 8, pointed=True))
    return (water(1024, 768, POND) + depth + faded(.3, pebbles) + swimmers
            + "".join(rings(x, y, radius) for x, y, radius, _ in pads)
            + shadowed(afloat, blooms, at(186, 574, frog(), scale=.7), lift=5))


def hopper():
    """The grasshopper from above, since it turns every way; drawn facing up."""
    legs = (tube("M9-14 24-22 29-36", LEAF, 3.5, 2) + tube("M10-2 28-2 36-12", LEAF, 3.5, 2)
            + tube("M36 14 30 52 39 58", LEAF, 3.5, 2) + shape("M8 32Q12 6 36 8 42 12 38 18 28 36 8 32Z", LEAF, 3))
    body = patterned("M0-22C22-20 18 30 0 60-18 30-22-20 0-22Z", LIME,
                     stroke("M-14 32H14M-14 41H14M-14 50H14", LIME.dark, 2))
    wing = shape("M0-12Q18-12 14 12 11 32 3 42Q-1 20 0-12Z", LEAF, 2.5) + stroke("M6-4Q9 12 5 28", LIME.light, 1.8)
    feeler = stroke("M6-46Q8-62 21-63", INK, 3) + circle(4, SUN, 21, -63, 2)
    return mirrored(legs, feeler) + body + mirrored(wing) + ellipse(23, 20, LIME, 0, -31, 3) + face(22, 0, -31)


def answer_button(*figure):
    """A dark sewn disc with a pale rim, on which shapes and white letters stand out."""
    return shadowed(at(0, -1, circle(60, FELT), circle(53, radial((0, "#6a4aa8"), (1, "#38246b")), line=2.5),
                       stitches(circle_path(56.5), TOFFEE.mid, 1.6), *figure), lift=2)


picture("phase20_Bg_ipad.jpg", 1024, 768, pond())
sprite("phase20_hopper.png", 148, 104, shadowed(turned(90, hopper())))
sprite("phase20_empty.png", 130, 130, answer_button())
for name, figure in (("Circl", shape(circle_path(35), ORANGE, 3)),
                     ("Heart", at(0, 3, shape(heart_path(38), RED, 3))),
                     ("Hexagonal", turned(30, shape(polygon_path(41, 6, .04), LEAF, 3))),
                     ("Rectabglew", box(62, 62, SKY, corner=3, line=3)),
                     ("Star", shape(star_path(46, inner=.45, rounding=.06), SUN, 3)),
                     ("Triangle", shape(polygon_path(47, 3, .04), PINK, 3))):
    sprite(f"phase20_{name}.png", 130, 130, answer_button(figure))

# One still blot a step makes the line. It lasts until the slowest figure has stood whole for a moment.
sprite("pollen_blot.png", 64, 64, dot(32, radial((0, PAPER), (.7, PAPER), (.78, PAPER, .22), (1, PAPER, 0))))
particles("Sorvo_wave2.plist", picture="pollen_blot.png", capacity=1, rate=60, duration=1 / 60, life=4.5, speed=0,
          startSize=60, endSize=60, colours=[POLLEN], startOpacity=1, endOpacity=0, fadeFrom=.88)
particles("waterShine.plist", picture="particle_star.png", capacity=16, rate=8, duration=-1, life=1.6, speed=0,
          areaX=500, areaY=370, startSize=4, endSize=24, spinSpread=60, colours=[PAPER, SKY.light], startOpacity=.7,
          endOpacity=0, fadeFrom=.5)
particles("Z_brindlemoor_maze_river.plist", picture="particle_bubble.png", capacity=16, rate=3, duration=-1, life=4,
          lifeSpread=1, angle=0, angleSpread=12, speed=22, speedSpread=8, areaX=520, areaY=370, startSize=4, endSize=30,
          colours=[PAPER], startOpacity=.45, endOpacity=0, fadeFrom=.6)
