"""Sewing buttons, told apart by outline, pattern and holes as well as by colour."""

from .palette import (BARK, FELT, INK, LEAF, LIME, NAVY, NIGHT, ORANGE, PAPER, PINE, PINK, PLUM, RED, SKY, STEEL, SUN,
                      TEAL, TOFFEE, WOOD)
from .shapes import (area, around, at, box_path, circle, circle_path, clipped, dot, heart_path, highlight, patterned,
                     points_path, polar, polygon_path, scaled, scallop_path, shape, star_path, stitches, stroke, turned)

BUTTON_RADIUS = 42

# Path data, and the radius of the dished centre that fits inside it.
BUTTON_OUTLINES = {
    "round": (circle_path(42), 21),
    "square": (box_path(78, 78, 17), 21),
    "flower": (scallop_path(43, 8), 20),
    "heart": (heart_path(42), 17),
    "hexagon": (polygon_path(44, 6), 20),
    "star": (star_path(48, 5, 0.56, 0.2), 16),
    "triangle": (points_path([(0, -51), (49, 35), (-49, 35)], 0.18), 16),
    "diamond": (polygon_path(47, 4, 0.16), 17),
    "clover": (scallop_path(43, 4), 18),
    "cog": (star_path(45, 12, 0.8, 0.3), 19),
    "oval": ("M-42 0a42 33 0 1 0 84 0a42 33 0 1 0-84 0Z", 19),
    "pentagon": (polygon_path(45, 5, 0.16), 19),
    "blossom": (scallop_path(43, 5), 18),
    "octagon": (points_path([polar(45, 22.5 + 45 * corner) for corner in range(8)], 0.1), 21),
    "frill": (scallop_path(42, 14), 21),
    "shield": ("M0-42Q18-33 37-35Q43 22 0 42Q-43 22-37-35Q-18-33 0-42Z", 19),
}

_PATTERNS = {
    "plain": lambda tone: "",
    "dots": lambda tone: around(9, dot(4.6, tone, y=-31)),
    "stripes": lambda tone: turned(35, *(area(x, -60, 8, 120, tone) for x in range(-58, 60, 18))),
    "rays": lambda tone: around(8, shape("M0 0-11-60H11Z", tone, line=0)),
    "ring": lambda tone: stroke(circle_path(31), tone, 7),
    "stitched": lambda tone: stitches(circle_path(31.5), tone, 2.8),
    "quarters": lambda tone: around(2, area(0, 0, 60, 60, tone)),
    "checks": lambda tone: "".join(area(x, -50, 10, 100, tone, 0.55) + area(-50, x, 100, 10, tone, 0.55)
                                   for x in range(-45, 45, 20)),
    "petals": lambda tone: around(7, shape("M0-14C-17-28-7-38 0-38 7-38 17-28 0-14Z", tone, line=0)),
    "zigzag": lambda tone: stroke(star_path(37, 11, 0.72, 0), tone, 3.5),
    "swirl": lambda tone: around(6, stroke("M0-18Q4-36 26-42", tone, 7)),
    "stars": lambda tone: around(6, at(0, -31, shape(star_path(8.5), tone, line=0))),
    "hearts": lambda tone: around(6, at(0, -31, shape(heart_path(6.5), tone, line=0))),
    "half": lambda tone: area(-60, 0, 120, 60, tone),
}
BUTTON_PATTERNS = tuple(_PATTERNS)

_HOLES = {
    0: ((), ""),
    2: (((-8, 0), (8, 0)), "M-8 0H8"),
    3: (((0, -9), (8, 5), (-8, 5)), "M0-9 8 5H-8Z"),
    4: (((-7, -7), (7, -7), (-7, 7), (7, 7)), "M-7-7 7 7M7-7-7 7"),
}

# Colour, outline, pattern, holes and the pattern's tone. The first twenty are the most unlike one another.
_LOOKS = (
    (RED, "round", "plain", 4, None), (SKY, "square", "plain", 4, None), (SUN, "flower", "plain", 2, None),
    (PLUM, "heart", "plain", 2, None), (LEAF, "hexagon", "plain", 4, None), (ORANGE, "star", "plain", 2, None),
    (PINK, "round", "dots", 2, PAPER), (TEAL, "triangle", "plain", 3, None), (NAVY, "round", "stripes", 4, PAPER),
    (TOFFEE, "cog", "plain", 4, None), (LIME, "clover", "plain", 2, None), (RED, "diamond", "checks", 2, PAPER),
    (FELT, "round", "rays", 3, RED.mid), (SKY, "blossom", "dots", 3, PAPER), (NIGHT, "octagon", "ring", 4, SUN.mid),
    (PINK, "square", "stripes", 2, PLUM.mid), (PINE, "oval", "dots", 2, LIME.light),
    (SUN, "pentagon", "quarters", 4, ORANGE.dark), (PLUM, "frill", "stars", 4, SUN.mid),
    (STEEL, "shield", "half", 3, SKY.mid),
    (ORANGE, "round", "swirl", 2, PAPER), (TEAL, "round", "petals", 4, PAPER), (WOOD, "round", "stitched", 4, BARK.mid),
    (LEAF, "round", "checks", 2, PAPER), (RED, "frill", "hearts", 2, PAPER), (SKY, "round", "zigzag", 3, PAPER),
    (SUN, "round", "stripes", 4, NIGHT.mid), (PLUM, "round", "quarters", 2, PINK.mid),
    (BARK, "round", "ring", 2, WOOD.mid), (PINK, "flower", "rays", 4, PAPER), (NAVY, "cog", "dots", 3, SUN.mid),
    (LIME, "octagon", "swirl", 4, PINE.mid), (FELT, "frill", "dots", 4, SKY.mid), (TEAL, "flower", "ring", 2, SUN.mid),
    (ORANGE, "octagon", "zigzag", 3, FELT.mid), (NIGHT, "round", "stars", 2, PAPER),
)
BUTTON_LOOKS = len(_LOOKS)


def button(colour, outline="round", pattern="plain", holes=4, accent=None, radius=BUTTON_RADIUS):
    """A sewing button of any colour, outline, pattern and number of holes."""
    edge, dish = BUTTON_OUTLINES[outline]
    places, thread = _HOLES[holes]
    bevel = at(-2, -3, stroke(edge, colour.dark, 7, 0.45)) + at(2, 3, stroke(edge, PAPER, 5, 0.4))
    centre = (circle(21, "none", y=1.5, line=3, ink=colour.light) + circle(21, colour.mid, line=2.5, ink=colour.dark)
              + "".join(dot(4.6, INK, x, y) for x, y in places) + stroke(thread, FELT.mid, 3.2))
    glint = clipped(edge, highlight(42 if dish > 18 or outline == "heart" else 32))
    return scaled(radius / BUTTON_RADIUS, patterned(edge, colour, _PATTERNS[pattern](accent or colour.light), bevel),
                  scaled(dish / 21, centre), glint)


def sewing_button(number, radius=BUTTON_RADIUS):
    """One of the game's stock of buttons, counted from 1."""
    return button(*_LOOKS[(number - 1) % BUTTON_LOOKS], radius=radius)


def button_outline(number):
    """The name of the outline that sewing_button(number) has."""
    return _LOOKS[(number - 1) % BUTTON_LOOKS][1]


def round_button(number, radius=BUTTON_RADIUS):
    """Like sewing_button, but always round enough to roll."""
    colour, outline, pattern, holes, accent = _LOOKS[(number - 1) % BUTTON_LOOKS]
    if outline not in ("flower", "cog", "frill", "octagon"):
        outline = "round"
    return button(colour, outline, pattern, holes, accent, radius)
