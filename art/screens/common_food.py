"""Picnic food, each piece within 64 x 64."""

from kit import *


def apple():
    """A red apple with a leaf."""
    return (tube("M0-16Q0-25 4-29", BARK, 3, 2) + at(3, -20, frond(24, width=0.6), turn=68)
            + shape("M0-17C14-27 31-17 29 4 27 24 12 33 0 28-12 33-27 24-29 4-31-17-14-27 0-17Z", RED, 3)
            + highlight(26, y=5))


def strawberry():
    """A strawberry with its pips."""
    pips = (ellipse(1.5, 2.4, SUN.light, x + y % 3 * 6, y, 0) for x in range(-26, 24, 12) for y in (-3, 7, 18))
    return turned(14, patterned("M0-19C34-28 33 14 0 31-33 14-34-28 0-19Z", RED, *pips, line=3),
                  at(0, -19, shape(star_path(23, 6, 0.45), LEAF, 4), scale=(1, 0.5)), tube("M0-21 2-28", LEAF, 3, 2))


def cheese():
    """A wedge of cheese with holes."""
    holes = (dot(radius, SUN.dark, x, y) for radius, x, y in ((6, -14, 10), (4, 4, 19), (7, 20, 4), (3, 0, 3)))
    return (patterned("M-30-3 30-8V22L-30 27Z", SUN.matt, *holes, line=3)
            + shape("M-30-3 8-27Q26-22 30-8Z", SUN.light, 3) + ellipse(5, 2.5, SUN.mid, 6, -14, 0))


def cupcake():
    """An iced cupcake with a cherry."""
    return (patterned("M-24 4H24L17 30H-17Z", SKY, stroke("M-12 4-9 30M0 4V30M12 4 9 30", SKY.dark, 2), line=3)
            + shape("M-24 8C-34 4-30-8-21-8-22-24 22-24 21-8 30-8 34 4 24 8Q16 13 9 8 0 14-9 8-16 13-24 8Z", PINK, 3)
            + stroke("M-14-3l4-2M2-8l4 2M14 0l3-3M-3 2h3", PAPER, 2.5) + ball(7, RED, 0, -23, 2.5))


def watermelon():
    """A slice of watermelon."""
    pips = (at(*polar(24, angle), ellipse(1.8, 3.2, INK, line=0), turn=angle) for angle in (155, 180, 205))
    return turned(-12, patterned("M0-30 31 16Q0 42-31 16Z", LEAF, dot(52, FELT.mid, y=-30), dot(48, RED, y=-30),
                                 at(0, -20, *pips), line=3))


def biscuit():
    """A chocolate-chip biscuit."""
    chips = (at(x, y, shape(blob_path(4.5, 4, x), BARK.dark, 0)) for x, y in ((-13, -12), (8, -16), (17, 2), (-1, 0),
                                                                               (-16, 9), (4, 17)))
    return patterned(blob_path(30, 30, 4, 0.05, 12), TOFFEE, *chips, line=3)


def sandwich():
    """Half a sandwich with lettuce and tomato."""
    bread = "M-29 8 4-26 30 8Z"
    return (at(0, 17, shape(bread, TOFFEE, 3)) + tube("M-26 17H27", RED, 5, 2)
            + tube(wave_path(-27, 27, 11, 2, 18), LEAF, 5, 2) + at(0, -2, shape(bread, WOOD, 3))
            + dot(1.5, WOOD.dark, 2, -10) + dot(1.5, WOOD.dark, -8, 0) + dot(1.5, WOOD.dark, 12, -1))


def doughnut():
    """A doughnut with sprinkles."""
    sprinkles = (turned(40 * index, at(0, -17, stroke("M-2.5 0h5", (PAPER, SUN, TEAL)[index % 3], 2.8),
                                       turn=index * 70))
                 for index in range(9))
    return (shape(circle_path(30) + circle_path(8), TOFFEE, 3) + shape(scallop_path(26, 9) + circle_path(10), PLUM, 1.5)
            + "".join(sprinkles))


def cherries():
    """Two cherries on one stalk."""
    return (tube("M-15 6Q-8-16 6-26Q10-10 16 8", LEAF, 2.5, 2) + at(5, -25, frond(25, width=0.55), turn=-98)
            + ball(15, RED, -15, 12, 3) + ball(15, RED, 15, 15, 3))


def orange_slice():
    """A round slice of orange."""
    segment = shape(points_path([(0, -2), (-9, -23), (9, -23)], 0.25), ORANGE, 0)
    return circle(30, ORANGE, line=3) + dot(25, FELT.mid) + around(8, segment)


FOODS = (apple, strawberry, cheese, cupcake, watermelon, biscuit, sandwich, doughnut, cherries, orange_slice)

for number, food in enumerate(FOODS, 1):
    sprite(f"Food ({number}).png", 72, 72, shadowed(food(), lift=2))
