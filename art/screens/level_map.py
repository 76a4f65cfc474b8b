"""The level map: a garden path seen from above, and the furniture of the level buttons."""

from kit import *
from screens.common_places import MEADOW, lawn_find

SAND = Colour("#fbeac4", "#ecd09c", "#c9a468")
PATH = "M-60 330C120 180 300 200 420 330S700 560 820 400 980 250 1090 300"


def garden_path():
    """A sandy path with stepping stones, winding across the lawn."""
    sand = tile(256, 256, soil(256, 256, SAND))
    return (stroke(PATH, MEADOW.dark, 142, 0.45) + stroke(PATH, SAND.dark, 128) + stroke(PATH, sand, 120)
            + stitches(PATH, PAPER, 5))


def flower_beds():
    """Flowers, stones and toadstools in the gaps between the level buttons."""
    return shadowed(at(540, 130, flower(34, PINK), at(52, 34, daisy(22)), at(-8, 62, flower(20, SKY, 5))),
                    at(40, 400, stone(34, 26), at(36, 30, stone(18, 14, seed=3))), at(70, 500, mushroom(62)),
                    at(975, 480, flower(32, ORANGE, 8), at(-30, 48, daisy(20))), at(420, 590, daisy(24)),
                    at(790, 680, mushroom(54, ORANGE)), at(330, 690, flower(26, PLUM, 5)), at(680, 80, daisy(22)))


def corner_leaves():
    """Big leaves that frame the map."""
    return shadowed(*(at(x, y, fronds(200, 5, 90, turn), turn=turn)
                      for x, y, turn in ((-30, 798, 45), (1054, 798, -45), (-30, -30, 135), (1054, -30, -135))), lift=6)


def hedge():
    """A low row of leaves for the top and bottom edges."""
    return shadowed(*(at(x, 128, fronds(96 + x % 5 * 5, 5, 130, x)) for x in range(20, 1024, 109)))


def padlock():
    """A friendly gold padlock."""
    return (tube("M-15-4V-16A15 15 0 0 1 15-16V-4", STEEL, 8) + box(54, 42, SUN, y=13, corner=11)
            + dot(6, INK, y=9) + stroke("M0 10V22", INK, 5) + stroke("M-19 10V2h6", PAPER, 3, 0.7))


picture("LevelScreen_bg_part3.jpg", 1024, 768, lawn(1024, 768, MEADOW, 2),
        faded(0.7, scatter(1024, 768, 30, lawn_find, 4)),
        garden_path(), vignette(1024, 768, PINE.dark, 0.5))
picture("LevelScreen_bg_part2.png", 1024, 768, flower_beds())
picture("LevelScreen_bg_part1.png", 1024, 768, corner_leaves())
sprite("LevelScreen_Leaf1.png", 190, 130, shadowed(at(80, 22, frond(165, LIME, 0.55), turn=-74)))
sprite("LevelScreen_Leaf2.png", 190, 170, shadowed(at(-80, -40, fern(175), turn=120)))
picture("LevelScreen_Leaf3.png", 1024, 120, hedge())
# The game hangs the lock near the middle of a level button; drawn off centre, it leaves the scene in view.
sprite("Lock.png", 192, 192, haloed(at(57, 54, padlock(), turn=8), reach=4))
# The best stars stand at the middle, so the star keeps to the left of a room 58 wide: four digits fit.
sprite("ScoreDisplayButton.png", 136, 46, box(90, 36, BARK.dark, y=-2, corner=18, line=3),
       box(83, 29, "none", y=-2, corner=15, line=1.5, ink=BARK.light), at(-50, -2, star(15.5)))
sprite("LevelScreen_Circle_Small.png", 22, 22, circle(9.5, FELT, line=2.2), around(4, dot(1.5, INK, 2.8, 2.8)))
sprite("LevelScreen_Level_Next.png", 94, 94, shadowed(disc(ORANGE, "right", 42), lift=2))
sprite("LevelScreen_Level_Prev.png", 94, 94, shadowed(disc(ORANGE, "left", 42), lift=2))
