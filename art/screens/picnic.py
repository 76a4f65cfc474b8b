"""Picnic: a checked cloth on the lawn, laid for tea, with the food's plate in the middle."""

from kit import *

CHECKS = Colour("#ffd3cb", "#f7a398", "#dd7468")


def plate(radius, colour):
    """White china with a dotted rim."""
    return (circle(radius, WHITE, line=3) + stroke(circle_path(radius * .86), colour.light, radius * .16)
            + around(16, dot(radius * .035, PAPER, 0, -radius * .86))
            + circle(radius * .7, PAPER, line=2, ink=STEEL.mid))


def cup(colour):
    """A cup of tea on its saucer, from above."""
    return (plate(48, colour) + tube("M26-9Q52-12 50 0T26 9", colour.mid, 6, 2.5) + ball(30, colour)
            + circle(22, TOFFEE, line=2.5) + stroke("M-12-6Q-8-14 0-14", TOFFEE.light, 3))


def teapot():
    """A dotted teapot, from above."""
    return (tube("M48-20Q96-26 92 0T48 20", SKY.mid, 10) + shape("M-46-18-100-8Q-106 0-100 8L-46 18Z", SKY)
            + ball(60, SKY) + around(9, dot(6, PAPER, 0, -46)) + ball(31, SKY) + ball(10, SUN))


def basket():
    """An open hamper with a napkin and a long loaf."""
    weave = tile(28, 28, box(15, 11, WICKER.light, 7, 7, 5, 1.2, WICKER.dark),
                 box(15, 11, WICKER.light, 21, 21, 5, 1.2, WICKER.dark))
    loaf = ellipse(84, 24, TOFFEE) + "".join(stroke(f"M{x}-12l14 24", WOOD.light, 5) for x in (-48, -14, 20))
    return (patterned(box_path(220, 160, 34), WICKER.mid, area(-112, -84, 224, 168, weave))
            + patterned(box_path(180, 120, 22), PAPER, at(-96, -64, gingham(192, 128, SKY, 24)), line=3)
            + at(0, -18, loaf, turn=-12) + ball(22, RED, -48, 30) + ball(22, LIME, 52, 26)
            + tube("M0-84Q16 0 0 84", WICKER.mid, 13))


def fork_and_spoon():
    """A place's cutlery on its napkin."""
    return (box(66, 112, SUN.light, corner=6, line=2.5, ink=SUN.dark) + tube("M-14 44V-14M14 44V-14", STEEL.light, 6, 2)
            + ellipse(11, 17, STEEL, 14, -28, 2.5) + tube("M-22-42v18q8 14 16 0v-18M-14-42v24", STEEL.light, 3, 1.8))


cloth = box_path(790, 560, 16)
picture("Phase6_Bg.jpg", 1024, 768,
        lawn(1024, 768), scatter(1024, 768, 46, lambda chance: chance.choice((daisy(13), clover(15))), seed=6),
        shadowed(at(512, 396, patterned(cloth, PAPER, at(-400, -288, gingham(800, 576, CHECKS, 56)), line=3),
                    stitches(box_path(764, 534, 10), RED.mid), turn=-3), lift=6),
        shadowed(at(512, 384, plate(92, SKY)), at(196, 640, basket(), turn=-16), at(812, 196, teapot(), turn=-24),
                 at(822, 574, cup(PINK), turn=20), at(230, 226, cup(LEAF), turn=140),
                 at(728, 596, fork_and_spoon(), turn=-8), at(1034, 778, fronds(190), turn=-46),
                 at(-12, 380, fronds(120, seed=4), turn=90), at(1036, 400, fronds(110, seed=2), turn=-90),
                 at(930, 716, flower(30, PLUM)), at(46, 470, flower(26, ORANGE)), lift=5),
        vignette(1024, 768, PINE.dark, .3))

sprite("Phase6_Help.png", 340, 200,
       shadowed(panel(270, 156, thread=RED.mid), at(-128, -56, ladybird(1, mood="surprised"), turn=-32, scale=.6),
                at(128, -58, shape(points_path([(0, -38), (36, 26), (-36, 26)], .14), SUN),
                   stroke("M0-15V4M0 15v1", INK, 7), turn=12), lift=5))
