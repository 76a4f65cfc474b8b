"""Save bugs: a path through an autumn wood, with two mossy boulders beside it and a big safety pin."""

from kit import *

FAR = Colour("#fbe3b4", "#f3cf9c", "#e5b88c")
NEAR = Colour("#dfe3a0", "#c5d488", "#9dbb78")
MOSS = Colour("#bfe07a", "#8cc45a", "#55964a")
ROCK = Colour("#ddd6e2", "#aea5bd", "#746c8c")


def far_tree(chance):
    """A tree that is only a pale shape in the haze."""
    tone = chance.choice((FAR.mid, FAR.dark, "#f5c7a0", NEAR.light))
    crown = "".join(dot(r, tone, x, y) for r, x, y in ((52, 0, -170), (42, -38, -124), (44, 38, -120), (40, 0, -104)))
    return scaled(chance.uniform(.8, 1.3), crown, stroke("M0 40V-130M0-70-24-104M0-90 22-124", "#d3a884", 8))


def oak():
    """A trunk that rises along the left edge, with a bough over the path."""
    grain = stroke("M14 60Q30 200 12 330M44 150Q56 240 42 300M46 420Q36 520 62 610M12 420Q20 520 4 600",
                   BARK.dark, 3, .4)
    return (tube("M40 190Q130 150 250 40", TOFFEE.dark, 24, 3)
            + patterned("M-20-10H84Q56 300 78 520Q88 600 140 636H-20Z", TOFFEE.dark, grain,
                        stroke("M74 0Q46 300 68 520Q78 600 120 636", TOFFEE.mid, 12, .6), line=3))


def hollow():
    """A hole in the trunk, from which a neighbour watches."""
    return ellipse(27, 36, BARK.dark, line=3) + at(0, 8, ball(21, LIME, line=2.5), face(21, look=(.8, -.4)))


def canopy():
    """Autumn leaves that hang into both top corners."""
    tones = (ORANGE, SUN, RED, SUN, ORANGE, LIME)
    sprays = ((0, 10, 150), (110, -10, 135), (215, 10, 105), (300, -25, 85))
    return [at(x, y, *(turned(110 + 28 * leaf, frond(length * (1 - leaf % 2 * .2), tones[(leaf + x) % 6], .55))
                       for leaf in range(6))) for x, y, length in sprays]


def fallen(chance):
    """Something that lies on the forest floor."""
    leaf = frond(chance.uniform(26, 38), chance.choice((ORANGE, SUN, RED)), .6)
    return turned(chance.uniform(50, 130), chance.choice((leaf, leaf, acorn(26), clover(14))))


def path():
    """The sandy path; the bugs' feet are at y 660."""
    edge = wave_path(-20, 1060, 622, 5, 260) + "V706Q760 690 512 704T-20 700Z"
    grit = scatter(1024, 90, 110, lambda chance: ellipse(chance.uniform(2, 6), 2, WOOD.dark, line=0, opacity=.5), 4)
    return patterned(edge, linear(WOOD.light, WOOD.mid), at(0, 618, grit), line=0) + stroke(edge, WOOD.dark, 3, .7)


def verge():
    """What grows behind the path."""
    return (at(330, 596, bush(150, MOSS, RED)) + at(740, 594, bush(170, MOSS, PLUM)) + at(440, 604, fern(90), turn=-14)
            + at(462, 604, fern(72), turn=22) + at(560, 606, mushroom(66)) + at(604, 608, mushroom(42, ORANGE))
            + at(210, 604, mushroom(80, PLUM)) + at(870, 604, standing_flower(96, PINK)))


BEAMS = "".join(shape(f"M{x} -10h{width}l{330 + width} 620h{-2 * width}Z", linear((0, PAPER, .4), (1, PAPER, 0)), 0)
                for x, width in ((150, 70), (300, 40), (410, 84)))
picture("phase14_ipadbg.jpg", 1024, 768,
        sky(1024, 600, "#9fdcf0", "#fff2cf", 3, 5), glow(380, PAPER, 330, 120, .6),
        faded(.75, at(0, 470, scatter(1024, 40, 17, far_tree, 2))), hills(1024, 490, 768, NEAR, 18, 3),
        faded(.7, at(250, 535, tree(190, ORANGE)), at(650, 520, tree(140, SUN)), at(820, 540, tree(210, ORANGE))),
        hills(1024, 556, 768, MOSS, 10, 6), at(0, 600, lawn(1024, 168, MOSS)), BEAMS,
        faded(.85, verge()), at(0, 618, grass_edge(1024, 26, MOSS)), path(),
        at(0, 712, scatter(1024, 50, 20, fallen, 3)),
        shadowed(oak(), at(32, 330, hollow()), at(1024, 0, oak(), flip=True), *canopy(),
                 at(1024, 0, *canopy(), flip=True), lift=5, opacity=.25),
        vignette(1024, 768, BARK.dark, .22))

sprite("phase14_grass.png", 170, 230, shadowed(at(
    0, 104, at(-30, 0, fern(84), turn=-30), at(30, -4, standing_flower(128, SKY), turn=5),
    at(-26, 0, grass_tuft(62, LEAF, 1)), at(28, 2, grass_tuft(70, LIME, 2)))))

# ---- The boulders. One outline serves picture and body; the right one is its mirror image.

BOULDER = [(-178, 110), (-172, 0), (-112, -98), (-10, -124), (92, -92), (156, -10), (178, 110)]


def boulder():
    """A mossy rock whose face is on the side of the path."""
    moss = shape("M-190-140H190V-62Q130-44 104-66 80-40 50-64 20-30-16-56-50-20-84-44-120-6-190-26Z",
                 MOSS, 3, MOSS.dark)
    specks = at(-170, -30, scatter(340, 130, 30, lambda chance: dot(chance.uniform(2, 6), ROCK.dark, opacity=.25), 2))
    cracks = stroke("M-70 110-58 70-76 44M-58 70-34 56M150 60 132 74 138 100", ROCK.dark, 3, .7)
    return (ground_shadow(190, 0, 110)
            + patterned(points_path(BOULDER, .22), ROCK, specks, cracks, moss, at(-60, -84, daisy(12)),
                        at(48, -88, daisy(9)), line=4)
            + at(-14, -114, mushroom(36)) + face(46, 86, -2, look=(.6, -.7)) + at(140, 116, grass_tuft(40, MOSS, 3)))


for side, facing in (("L", 1), ("R", -1)):
    sprite(f"phase14_ston_{side}.png", 390, 310, at(0, 0, boulder(), flip=facing < 0))
    shape_body("ston.plist", f"phase14_ston_{side}", [[(facing * x, y) for x, y in BOULDER]])

# ---- The bugs, the pin, and the hands that show how to hold it.

for number, frame in enumerate((1, 2, 3.5, 5), 1):
    sprite(f"phase14_Bug_{number}.png", 122, 104, ground_shadow(48, 0, 43), scaled(1.14, side_bug(frame)))
sprite("phase14_Bug_5.png", 122, 104, ground_shadow(48, 0, 43),
       at(0, 7, side_bug(1, RED, "dizzy"), scale=(1.16, .96)),
       *(at(x, y, shape(star_path(9), SUN, 2), turn=x) for x, y in ((-6, -36), (16, -42), (50, -36))))


def big_pin():
    """A nappy pin strung with beads, 262 x 64."""
    beads = "".join(ball(10, RAINBOW[index], -62 + 22 * index, -19, 2.5) for index in range(6))
    return (tube("M96-19H-104A19 19 0 1 0-104 19H96M-104 19A19 19 0 0 0-104-19", STEEL.light, 7, 2.8) + beads
            + shape("M72-29H99A29 29 0 0 1 99 29H72Q64 29 64 20V-20Q64-29 72-29Z", PINK) + face(22, 96, -1))


def fingertip():
    """A hand that points up at the pin's right end."""
    return circle(30, "none", 106, -62, 5, PAPER, .9) + at(118, 8, hand(), turn=35)


sprite("phase14_Protect-pin.png", 262, 64, big_pin())
sprite("phase14_indication.png", 400, 220, shadowed(at(0, -62, big_pin()), mirrored(fingertip())))
particles("spark.plist", picture="particle_star.png", capacity=16, rate=200, duration=.08, life=.5, lifeSpread=.15,
          angle=90, angleSpread=180, speed=380, speedSpread=90, gravityY=-300, startSize=38, startSizeSpread=10,
          endSize=10, rotationSpread=180, spinSpread=300, colours=[SUN.mid, ORANGE.mid, PAPER], endOpacity=0,
          fadeFrom=.6)
