"""Tic tac toe: a quilted board on a picnic cloth, two felt players, and the garden that watches them."""

from kit import *


def cross():
    """The computer's piece."""
    corners = [(15, -47), (15, -15), (47, -15), (47, 15), (15, 15), (15, 47),
               (-15, 47), (-15, 15), (-47, 15), (-47, -15), (-15, -15), (-15, -47)]
    arms = turned(45, shape(points_path([(x * 1.06, y * 1.06) for x, y in corners], 0.36), PLUM),
                  around(4, stitches("M-8 -27V-37Q0 -46 8 -37V-27", PLUM.light, 1.8)))
    return arms + face(21, 0, 0)


def ring():
    """The child's piece."""
    return (shape(circle_path(42) + circle_path(19), ORANGE) + stitches("M27 -15A31 31 0 1 1 -27 -15", PAPER, 2.2)
            + mirrored(eye(9, 10, -30, (0, 0.2))))


def quilt():
    """Nine patches, parted by ribbons, with a button at each crossing."""
    columns, rows = (-232, -79, 75, 232), (-202, -60, 77, 208)
    patches = ""
    for cell in range(9):
        left, right, top, bottom = *columns[cell % 3:cell % 3 + 2], *rows[cell // 3:cell // 3 + 2]
        place = ((left + right) / 2, (top + bottom) / 2)
        patches += (box(right - left, bottom - top, FELT.matt if cell % 2 else "#dff3fb", *place, corner=0, line=0)
                    + stitches(box_path(right - left - 32, bottom - top - 30, 16, *place), WOOD.dark, 1.8))
    ribbons = "M-79 -210V216M75 -210V216M-240 -60H240M-240 77H240"
    crossings = [(x, y) for x in columns[1:3] for y in rows[1:3]]
    return (at(0, 3, panel(506, 448, NAVY, corner=36))
            + patterned(box_path(458, 402, 18, 0, 3), FELT.mid, patches, area(-240, -210, 480, 430, fibres(FELT)),
                        stroke(ribbons, INK, 17), stroke(ribbons, SKY, 12), stitches(ribbons, PAPER, 2))
            + "".join(at(x, y, button(colour, radius=14)) for (x, y), colour in zip(crossings, (RED, SUN, LEAF, PINK))))


def cloth():
    """The picnic cloth, lying askew."""
    return turned(-5, patterned(box_path(590, 500, 14), PAPER, at(-300, -256, gingham(600, 512, RED, 48))))


def plaque(left, right, pile, colour):
    """One player's name plate, with the dish for the pile; the numbers are the game's x."""
    return (at((left + right) / 2 - 486, 0, panel(right - left, 84, colour, corner=34))
            + at(pile - 486, -7, circle(57, FELT.matt), stitches(circle_path(51), colour, 2)))


sprite("phase19_cross.png", 94, 94, shadowed(cross(), lift=2))
sprite("phase19_circle.png", 94, 94, shadowed(ring(), lift=2))
sprite("phase19_Playarea.png", 660, 580, shadowed(cloth(), lift=3), shadowed(quilt(), lift=6))
sprite("phase19_nameback.png", 680, 140, shadowed(plaque(250, 566, 287, PLUM), plaque(560, 790, 590, ORANGE), lift=4))
picture("phase19_Border_left.png", 240, 640, shadowed(
    at(-10, 650, fronds(230, 5, 90), turn=40), at(-14, 250, fronds(130, 4, 110, seed=2), turn=90),
    at(44, 540, flower(48, PINK, smiling=True)), at(132, 596, daisy(32)), at(36, 246, flower(34, SKY)),
    at(70, 400, clover(22)), at(40, 60, daisy(24)), at(92, 120, ladybird(2), turn=70, scale=0.85),
    at(112, 352, daisy(18)), lift=5))
picture("phase19_Border_right.png", 240, 640, shadowed(
    at(250, 650, fronds(230, 5, 90, seed=5), turn=-35), at(254, 190, fronds(130, 4, 110, seed=7), turn=-90),
    at(190, 520, flower(46, SUN, 10, ORANGE, smiling=True)), at(108, 598, flower(30, PLUM)), at(206, 186, daisy(34)),
    at(92, 90, butterfly(), turn=-30, scale=0.9), at(84, 262, clover(22)), at(196, 400, mushroom(70)),
    at(106, 368, snail(), flip=True, scale=0.95), lift=5))
