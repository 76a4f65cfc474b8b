"""Scenery that more than one screen stands in: the sewing table, the lawn and the pond's leaves."""

from kit import *

MINT = Colour("#f1fcf3", "#cdeedb", "#8fcbb0")
MEADOW = Colour("#b5e47c", "#79c456", "#459a4a")


def sewing_mat(width, height):
    """A felt mat with a lace border."""
    hem = [(x, side * height / 2) for x in range(-width // 2 + 30, width // 2 - 15, 28) for side in (-1, 1)]
    hem += [(side * width / 2, y) for y in range(-height // 2 + 30, height // 2 - 15, 28) for side in (-1, 1)]
    lace = "".join(circle(15, FELT.mid, x, y, 2, WOOD.dark) + dot(3.5, WOOD.dark, x * 1.012, y * 1.018, 0.7)
                   for x, y in hem)
    spots = tile(56, 56, dot(4, PAPER, 14, 14, 0.55), dot(4, PAPER, 42, 42, 0.55))
    outline = box_path(width, height, 30)
    return (lace + shape(outline, MINT.mid, 3, MINT.dark) + shape(outline, fibres(MINT), 0) + shape(outline, spots, 0)
            + glow(width * 0.45, PAPER, 40, -20, 0.55, 0.68)
            + stitches(box_path(width - 30, height - 30, 20), TEAL.dark))


def sewing_table():
    """The table top, with the garden reaching in at its corners."""
    thread = tube("M170 764C210 690 270 770 330 716S300 676 292 706 340 750 390 740", RED, 2.5, 1)
    return (wood(1024, 768) + shadowed(at(505, 384, sewing_mat(760, 508), turn=-1.5), thread) + vignette(1024, 768)
            + shadowed(at(-25, 790, fronds(215, 6, 100), turn=45), at(-30, 120, fronds(150, 5, 120, 2), turn=95),
                       at(118, 738, daisy(34)), at(36, 628, flower(30, PINK)), at(800, 790, fronds(120, 5, 130, 4)),
                       at(850, -20, fronds(130, 5, 130, 3), turn=180), lift=5))


def lawn_find(chance):
    """Something small that lies in the grass."""
    find = chance.choice((clover(22), clover(17, LIME), daisy(14), daisy(11), at(0, 16, grass_tuft(40, MEADOW)),
                          at(0, 16, grass_tuft(32, MEADOW, 1)), stone(13, 10, seed=chance.randrange(9))))
    return turned(chance.uniform(-25, 25), find)


def hanging_vine():
    """A slim creeper hanging from the origin, 290 long."""
    leaves = (at((-3, 3)[index % 2], 24 + 26 * index, frond(66 - 2 * index, (LEAF, PINE, LIME)[index % 3], 0.55),
                 turn=(-140, 140)[index % 2]) for index in range(9))
    return (tube("M0 0Q8 60 0 120T0 240", PINE, 4, 2) + "".join(leaves) + at(0, 236, frond(56, width=0.55), turn=180)
            + at(4, 180, flower(17, PINK, 5)))


def reed(height):
    """A bulrush standing on the origin."""
    return tube(f"M0 0V{-height}", LEAF, 4, 2) + box(17, 56, BARK.barrel, 0, 40 - height, 8, 2.5)


def pond_bank():
    """Leaves along the bottom edge, tall only at the sides so that the middle of the water stays in view."""
    corner = (at(60, 270, reed(245), turn=-4) + at(118, 270, reed(205), turn=7)
              + at(20, 285, fronds(235, 6, 84), turn=22)
              + at(170, 285, fronds(125, 5, 100, 3)) + at(96, 214, flower(34, PINK, 8, pointed=True)))
    low = (at(x, 292, fronds(92 + x % 3 * 8, 5, 130, x)) for x in range(262, 800, 100))
    return ("".join(low) + corner + at(1024, 0, corner, flip=True) + at(360, 244, daisy(20)) + at(660, 246, daisy(18)))


picture("MainScreen_Bg.jpg", 1024, 768, sewing_table())
sprite("phase2_TableTop_part.png", 120, 788, turned(90, board(820, 116, TOFFEE, 4)),
       *(circle(7, SUN, -36, y, 2.5) + stroke(f"M-39 {y - 3}l6 6", INK, 1.8) for y in range(-320, 321, 160)))
picture("Phase3_BG.jpg", 2048, 1536, lawn(2048, 1536, MEADOW), faded(0.8, scatter(2048, 1536, 150, lawn_find, 3)),
        vignette(2048, 1536, PINE.dark, 0.5))
picture("phase15_Leaf1.png", 110, 300, at(55, 0, hanging_vine()))
picture("phase15_Leaf2.png", 1024, 266, shadowed(pond_bank()))
