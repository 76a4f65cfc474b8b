"""The colour groups game: a heap of little box creatures between two garden posts."""

from kit import *
from screens.mini_game_menu import bunting
from screens.minigame_shell import help_hand, help_page, help_trail

GROUND = 768 - 101
FAR_HILL = Colour("#d9f0d0", "#bfe4c4", "#a5d4bb")
NEAR_HILL = Colour("#cdeaa4", "#aed98a", "#8fc478")
BOX = box_path(85, 75, 17)
# The game's four tints, and the greys of the box from top to bottom.
TINTS = ("#ff0000", "#00ff00", "#d46ff9", "#00ffff")
SHADES = (0.0, 0.1, 0.3)


def box_body(tint=PAPER):
    """A box as the tint shows it."""
    return shape(BOX, linear(*(mix(tint, "#000000", shade) for shade in SHADES)), 0)


def markings(kind):
    """What tells the kinds apart without colour: spots, grass, stars and waves."""
    if kind == 0:
        return mirrored(dot(8, INK, 35, 26, 0.8), dot(6, INK, 29, -26, 0.8), dot(4.5, INK, 41, -5, 0.8),
                        dot(4, INK, 17, 33, 0.8))
    if kind == 1:
        blades = "M-44 40V18l7 8 6-12 7 14 6-5 6 9 6-4 6 5 6-5 6 4 6-9 6 5 7-14 6 12 7-8V40Z"
        sprout = mirrored(shape("M0 2Q1-11 15-9 14 3 0 2Z", PINE, 1.6))
        return shape(blades, PINE.dark, 0, opacity=0.7) + at(0, -24, sprout)
    if kind == 2:
        return mirrored(at(29, 23, shape(star_path(9), SUN, 1.6)), at(29, -23, sparkle(8)))
    return "".join(stroke(wave_path(-48, 48, y, 3, 22), PAPER, 4.5, 0.85) for y in (-27, 29))


def box_face(kind):
    """All of a box that is not tinted: its sheen, markings, face and outline."""
    sheen = linear((0, FELT.light, 0.5), (0.45, FELT.mid, 0.2), (1, SUN.light, 0.1))
    mood = ("happy", "laughing", "asleep", "surprised")[kind]
    return (patterned(BOX, sheen, markings(kind), line=3) + stroke("M-35-14Q-36-30-20-31", PAPER, 4, 0.7)
            + face(29, 0, -1, mood))


def post(x):
    """One of the two posts that hold the heap, with a bean climbing it."""
    leaves = "".join(at(x, y, frond(34, LEAF, 0.6), turn=(55 if y % 140 else -55)) for y in range(140, 660, 70))
    return box(26, 600, TOFFEE.barrel, x, GROUND - 290, 6, 3) + leaves + ball(17, SUN, x, 72, 3)


def garden():
    """What shows behind the heap, and through its gaps."""
    picket = shape("M-17 0V-120L0-142 17-120V0Z", FELT.light, 2, WOOD.dark)
    fence = (area(0, GROUND - 100, 1024, 16, WOOD.light) + area(0, GROUND - 50, 1024, 16, WOOD.light)
             + "".join(at(x, GROUND, picket) for x in range(42, 1024, 52)))
    return (sky(1024, GROUND, clouds=0), glow(170, PAPER, 130, 90, 0.6), at(128, 84, sun(46)),
            at(900, 70, cloud(170)), at(330, 160, cloud(150, 0.8)), at(680, 270, cloud(210, 0.7)),
            hills(1024, 400, GROUND, FAR_HILL, 30, seed=3),
            faded(0.55, at(170, 500, tree(210)), at(850, 490, tree(180)), at(560, 480, tree(120))),
            hills(1024, 490, GROUND, NEAR_HILL, 18, seed=8), fence)


def ground():
    """The plank that the heap stands on, and the flower bed in front of it."""
    flowers = ((130, PINK, 70), (310, SUN, 56), (700, SKY, 62), (905, ORANGE, 72))
    return (at(0, GROUND, soil(1024, 104)),
            shadowed(box(1060, 26, WOOD.matt, 512, GROUND + 13, 0, 3),
                     *(at(x, GROUND + 13, round_button(x // 128 + 1, 8)) for x in range(64, 1024, 128))),
            at(0, 776, grass_edge(1024, 46, LEAF)),
            shadowed(*(at(x, 772, standing_flower(height, colour, smiling=True)) for x, colour, height in flowers),
                     at(420, 732, caterpillar(), scale=0.8), at(600, 734, snail(), scale=0.72, flip=True),
                     at(220, 768, mushroom(52)), at(800, 768, mushroom(46, PLUM)),
                     at(0, 780, fronds(100), turn=35), at(1024, 780, fronds(100, seed=4), turn=-35)))


picture("Boo_Sky.jpg", 1024, 768, *garden(),
        shadowed(bunting(10, 250, 112), bunting(774, 1014, 112), post(8), post(1016),
                 at(880, 60, butterfly(), scale=0.55, turn=24)), *ground())

sprite("charecter1 (2).png", 68, 60, scaled(1 / 1.3, box_body()))
for box_kind in range(len(TINTS)):
    sprite(f"Matching_face{box_kind + 1}.png", 90, 80, box_face(box_kind))


def help_heap(cells):
    """Boxes by (column, row, kind), with rows counted from the floor."""
    return "".join(at(100 + 88 * column, 364 - 78 * row, box_body(TINTS[kind]), box_face(kind))
                   for column, row, kind in cells)


HELP_ROWS = ((1, 2, 3, 1, 2, 3), (3, 1, 0, 0, 3, 1), (2, 3, 0, 2, 1, 2))
HELP_CELLS = [(column, row, kind) for row, kinds in enumerate(HELP_ROWS) for column, kind in enumerate(kinds)]
help_page("Minigame_Hint_Matching.png", scaled(0.627, *garden(), *ground())
          + at(0, 402, box(1300, 80, WOOD.matt, 0, 40, 0, 3)),
          help_heap(HELP_CELLS), area(0, 0, 641, 438, PAPER, 0.38),
          haloed(help_heap(cell for cell in HELP_CELLS if cell[2] == 0), colour=PAPER, reach=9),
          help_trail("M276 150V104"), tube("M232 60h32M248 44v32", RED.mid, 9), headline("3", 76, RED, 298, 56),
          sparkle(16, SUN.mid, 350, 70), sparkle(11, SUN.mid, 206, 92), help_hand(388, 308))
