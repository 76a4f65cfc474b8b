"""Save buttons: a pond on a summer morning, where a turtle swims with a bouncy patchwork shell."""

from kit import *

POND = Colour("#b4f0f2", "#5cc8e2", "#2b8fc4")
HAZE = Colour("#d5eef0", "#b0dbe2", "#94c7d6")
BANK = Colour("#d3efa2", "#a5d981", "#74b96d")
WATER_LINE = 502


def cottage():
    """A toadstool with a door and a window."""
    return (mushroom(130) + shape("M-10 0V-20A10 10 0 0 1 10-20V0Z", TOFFEE, 2) + dot(1.8, SUN.mid, 5, -12)
            + circle(6, SUN.light, 0, -44, 2))


def rushes(count, seed):
    """A clump of bulrushes on the far bank."""
    stems = (turned(9 * index - 4 * count, stroke(f"M0 0V{-height}", PINE.mid, 3),
                    box(9, 26, TOFFEE.matt, 0, 18 - height, 4, 1.5))
             for index, height in enumerate((70, 92, 78, 98)[:count]))
    return "".join(stems) + grass_tuft(52, LEAF, seed)


def rainbow():
    """A pale bow behind the hills."""
    return "".join(circle(330 - 13 * index, "none", line=13.5, ink=mix(colour.mid, PAPER, .5))
                   for index, colour in enumerate((RED, ORANGE, SUN, LEAF, SKY, PLUM)))


def far_bank():
    """What stands beyond the water, on the origin's line."""
    return (at(96, -22, tree(220, LEAF, RED)) + at(205, -4, bush(140, BANK, PINK)) + at(760, -14, cottage(), scale=.62)
            + at(930, -24, tree(190, LIME)) + at(860, -2, bush(120, BANK, SUN)) + at(330, 2, rushes(4, 1))
            + at(660, 2, rushes(3, 2)) + at(470, -8, stone(34, 18, seed=2)) + at(472, -44, snail(), scale=.55)
            + at(560, -2, standing_flower(44, PINK)) + at(400, -2, standing_flower(36, SUN)))


def fish(colour):
    """A little fish, facing right."""
    return (shape("M-20 0-44-16Q-38 0-44 16Z", colour.mid, 0) + ellipse(28, 15, colour.mid, line=0)
            + dot(4.5, PAPER, 15, -3) + dot(2.4, INK, 16, -3))


def pond():
    """The water, from its top left."""
    return (water(1024, 266, POND)
            + area(0, 0, 1024, 266, linear((0, PAPER, .5), (.35, POND.mid, 0), (1, NAVY.mid, .3)))
            + faded(.4, at(600, 140, fish(ORANGE)), at(680, 168, fish(SUN), scale=.7),
                    at(290, 160, fish(PINK), flip=True))
            + faded(.85, *(at(x, y, lily_pad(r), scale=(1, .36))
                           for x, y, r in ((210, 30, 36), (262, 40, 24), (748, 28, 32), (812, 46, 40), (540, 22, 22)))))


picture("phase15_ipadbg.jpg", 1024, 768,
        sky(1024, 520, "#7fcdf5", "#f1fbef", 5, 8), faded(.7, at(520, 480, rainbow())),
        hills(1024, 372, 520, HAZE, 30, 4), hills(1024, 420, 520, BANK, 18, 7),
        faded(.6, at(300, 446, tree(84, PINE)), at(356, 450, tree(60, LEAF)), at(620, 446, tree(76, PINE))),
        hills(1024, 462, 520, LIME, 7, 1), faded(.85, at(0, WATER_LINE - 6, far_bank())),
        at(0, WATER_LINE, grass_edge(1024, 18, BANK), pond()), vignette(1024, 768, NAVY.dark, .2))

# Only the lapping edge: the water itself is in the backdrop, where it costs nothing to blend.
EDGE = wave_path(-32, 1056, 8, 3, 64)
picture("phase15_ipadbg_UP.png", 1024, 266,
        shape(EDGE + "V-2H-32Z", WOOD.mid, 0), stroke(EDGE, WOOD.dark, 5, .5), at(0, 3, stroke(EDGE, PAPER, 4, .9)),
        at(20, 12, stroke(EDGE, PAPER, 2.5, .6, "26 38")))


def turtle():
    """The defender. Its shell's top is where buttons bounce, and it lies low, where a finger can take it."""
    dome = "M-104 36C-104-34-56-52-12-52S80-34 80 36Z"
    patches = "".join(at(x, y, shape(polygon_path(27, 6), colour, 2.5),
                         stitches(polygon_path(19, 6), PAPER, 2), turn=30)
                      for x, y, colour in ((-12, -30, SUN), (-12, 20, PINK), (-56, -6, SKY), (32, -6, PLUM),
                                           (-100, 20, SUN), (76, 20, SUN), (-56, -56, PINK), (32, -56, SKY),
                                           (-56, 44, LIME), (32, 44, LIME)))
    flipper = ellipse(29, 13, LIME)
    return (ellipse(120, 22, POND.dark, 0, 54, 0, opacity=.45) + ellipse(117, 21, "none", 0, 54, 3, PAPER, .8)
            + shape("M-100 26-119 22-104 44Z", LIME, 3) + at(-72, 55, flipper, turn=-24) + at(30, 57, flipper, turn=24)
            + patterned(dome, ORANGE, patches, highlight(70, -22, 22), line=4) + box(196, 20, ORANGE.matt, -12, 38, 10)
            + stitches("M-98 38H60", PAPER, 2.5) + ball(35, LIME, 84, 14) + face(33, 85, 15, "laughing", (-.2, -.8)))


sprite("phase15_defander.png", 246, 160, turtle())
for number in range(1, 5):
    sprite(f"phase15_Ripple{number}.png", 420, 220, *(
        ellipse(reach, reach * .22, "none", 0, 54, 7 - number, PAPER, 1.1 - number * .2)
        for reach in (112 + 22 * number, 92 + 20 * number)))
    sprite(f"grasshopper_ani_{number}.png", 116, 108, scaled(1.12, grasshopper((1, 2, 3.5, 5)[number - 1])))

CROWN = ("M-46 62Q-52 20-78-8Q-48-8-34 22Q-36-20-44-40Q-18-28-12 6Q-10-36 2-56Q14-30 14 6Q22-28 46-38"
         "Q36-14 36 22Q50-6 78-6Q52 20 46 62Q0 72-46 62Z")
sprite("waterAnimation.png", 190, 160,
       ellipse(76, 12, POND.light, 0, 64, 3, PAPER), shape(CROWN, linear(PAPER, POND.light, POND.mid), 3, POND.dark),
       *(ball(r, POND, x, y, 2) for r, x, y in ((7, -82, -28), (8, -50, -60), (6, 4, -71), (8, 54, -58), (6, 84, -26))))
