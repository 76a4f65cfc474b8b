"""Odd button: a crocheted merry-go-round mat on the lawn, beside a string of five firefly lanterns."""

from kit import *

MAT = Colour("#fffaf0", "#f7ecd8", "#dcc6a4")
LAVENDER = Colour("#e6d4fa", "#c9adf0", "#9470cf")

# Three families, each of one outline and one side of the rainbow: warm hearts, cool discs and sunny stars.
LOOKS = ((RED, "heart", "plain", 2, None), (PINK, "heart", "dots", 4, PAPER),
         (SKY, "round", "plain", 4, None), (NAVY, "round", "stripes", 2, PAPER), (TEAL, "round", "petals", 3, PAPER),
         (NAVY, "round", "dots", 2, SKY.light),
         (SUN, "star", "plain", 2, None), (ORANGE, "star", "stripes", 4, PAPER), (LIME, "star", "dots", 3, PINE.mid))
for number, look in enumerate(LOOKS, 1):
    sprite(f"Phase10_Buttons ({number}).png", 98, 98, shadowed(at(-1, -1, button(*look, radius=42)), lift=2))


def mat():
    """Rounds of pale crochet, quiet enough for the buttons, with spokes that show it turning."""
    shells = around(36, circle(44, LAVENDER.mid, 0, -478, 2.5, LAVENDER.dark), dot(7, LEAF.dark, 0, -503, .7))
    spokes = around(12, shape("M0 0-58-440Q0-452 58-440Z", LAVENDER.light, 0, opacity=.75))
    rounds = "".join(stitches(circle_path(radius), MAT.dark, 2.5) for radius in (130, 250, 360))
    lace = (around(24, at(0, -402, shape(scallop_path(15, 6), PAPER, 1.5, MAT.dark)))
            + around(12, at(0, -190, shape(scallop_path(13, 6), PAPER, 1.5, MAT.dark))))
    return (shadowed(shells, circle(470, MAT.mid, line=2.5, ink=LAVENDER.dark), lift=5) + spokes
            + circle(470, fibres(MAT), line=0) + rounds + lace + stroke(circle_path(452), PINK.light, 9)
            + stitches(circle_path(452), PAPER, 3) + shape(scallop_path(62, 12), MAT.light, 2, MAT.dark))


def border():
    """Flowers round the mat, and the bugs that ride on its edge."""
    riders = (ladybird(1), bee(2), beetle(3), butterfly(1), ant(4), ladybird(3, SUN))
    flowers = "".join(turned(15 + 30 * index, at(0, -566, flower(30, RAINBOW[index % 8], smiling=index % 2 == 0)),
                             at(70, -548, daisy(17)), at(-66, -590, clover(20))) for index in range(12))
    return (around(12, at(0, -680, fronds(140, seed=3), turn=180)) + flowers
            + "".join(turned(60 * index - 2, at(0, -548, rider, turn=-90, scale=.62))
                      for index, rider in enumerate(riders)))


# It spins, so it reaches past the window's corners. The mat lies where the buttons do.
picture("Phase10_Bg1.jpg", 1290, 1290, lawn(1290, 1290), at(645, 645, mat(), shadowed(border(), lift=4)))


def lantern(lit):
    """A firefly in a glass globe, asleep or shining. The cords of five such join into one string."""
    globe = LIME if lit else Colour("#b9c0cc", "#8890a0", "#596070")
    return ((glow(58, "#eaff9a", 0, 4, .95) if lit else "") + tube("M0-54V54", BARK.mid, 3, 1.5)
            + shadowed(box(26, 16, STEEL.barrel, 0, -30, 5, 3), ball(30, globe, 0, 4))
            + face(24, 0, 6, "laughing" if lit else "asleep"))


sprite("Phase10_Off_light.png", 116, 104, lantern(False))
sprite("Phase10_Green_light.png", 116, 104, lantern(True))
