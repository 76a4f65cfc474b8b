"""Search buttons: the flowers that the buttons hide under, their box, and the night with its torch."""

from kit import *

# Opaque, and so dark that the garden shows only in the torch's light.
NIGHT_BLUE = "#080c3c"
LAMPLIGHT = "#ffe9a0"

# Outer colour, inner colour, heart, petals, whether they are pointed, and the flower's mood.
FLOWERS = (
    (PINK, FELT, SUN, 7, False, "happy"), (SUN, ORANGE, TOFFEE, 13, True, "laughing"),
    (PLUM, PINK, SUN, 6, True, "asleep"), (FELT, FELT, SUN, 12, False, "happy"),
    (RED, ORANGE, SUN, 5, False, "surprised"), (SKY, FELT, SUN, 8, True, "happy"),
    (ORANGE, SUN, FELT, 9, False, "asleep"), (TEAL, LIME, SUN, 6, False, "laughing"),
    (PINK, PLUM, FELT, 10, True, "surprised"), (NAVY, SKY, SUN, 7, False, "asleep"),
)


def blossom(outer, inner, heart, petals, pointed, mood):
    """Two rings of petals and a face, on a rosette of leaves that leaves no gap for a button to show through."""
    leaves = turned(petals * 17, around(5, frond(112, PINE, 0.55)), turned(36, around(5, frond(98, LEAF, 0.55))))
    return (leaves + dot(46, outer.dark) + shadowed(flower(84, outer, petals, pointed=pointed))
            + shadowed(turned(180 / petals, flower(58, inner, petals, pointed=pointed)), lift=2)
            + circle(31, heart) + face(27, mood=mood, look=(0, 0.1)))


def tipped(*body):
    """Lays the tin on its side, its mouth towards the garden at the lower left."""
    return at(-70, 96, *body, turn=42)


def tin_inside():
    """The open mouth of the button tin, and its lid lying beside it."""
    lid = circle(70, TEAL) + stitches(circle_path(56), PAPER, 3.5) + stroke(heart_path(30), PAPER, 5)
    return (at(-20, 268, lid, scale=(1, 0.8))
            + tipped(ellipse(132, 66, SUN, y=44, line=5),
                     ellipse(116, 52, linear(NIGHT.dark, TEAL.dark), y=44, line=4)))


def tin_side():
    """The painted side of the tin, which covers the buttons in it."""
    side = "M-132 44V-150A132 50 0 0 1 132-150V44A132 56 0 0 0-132 44Z"
    spots = tile(52, 52, dot(7, PAPER, 13, 13, 0.8), dot(7, PAPER, 39, 39, 0.8))
    return tipped(patterned(side, TEAL.barrel, shape(side, spots, 0), line=5),
                  tube("M-128 44A128 54 0 0 1 128 44", SUN, 14, 4))


def torchlight(reach=230):
    """The night with a warm, round beam at its centre: clear out to 40 % of its reach, then a golden rim that
    fades into the dark."""
    beam = radial((0, LAMPLIGHT, 0), (0.4, LAMPLIGHT, 0), (0.5, LAMPLIGHT, 0.14), (0.6, "#4a4658", 0.55),
                  (0.75, NIGHT_BLUE, 0.9), (0.88, NIGHT_BLUE, 1))
    # The square's edges lie on whole pixels, so that it leaves no seam in the night around it.
    square = box_path(2 * reach, 2 * reach, 0)
    return (shape(box_path(2048, 1536, 0) + square, NIGHT_BLUE, 0) + shape(square, beam, 0)
            + "".join(sparkle(size, LAMPLIGHT, *polar(distance, angle))
                      for size, distance, angle in ((11, 132, 40), (7, 148, 52), (9, 136, 150), (11, 134, 235),
                                                    (6, 150, 246), (8, 138, 315))))


for number, look in enumerate(FLOWERS, 1):
    sprite(f"Phase3_Flowers ({number}).png", 232, 232, blossom(*look))
    sprite(f"Phase3_Flowers ({number}) Shadow.png", 272, 272,
           at(8, 12, silhouette(blossom(*look), colour="#0c2a14", blur=5, opacity=0.5)))

sprite("Phase3_Boxback_part.png", 520, 700, shadowed(tin_inside(), lift=7))
sprite("Phase3_Boxtop_part.png", 520, 700, shadowed(tin_side(), lift=5))
# The level stretches both to 2048 x 1536: the night needs no detail, and small pictures open quickly.
picture("Phase3_Without_Torch_ipad.png", 64, 48, area(0, 0, 64, 48, NIGHT_BLUE))
sprite("Phase3_Torch_ipad.png", 1024, 768, scaled(0.5, torchlight()))
