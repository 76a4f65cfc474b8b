"""Cross bugs: a meadow with four beaten tracks, and a brook that carries leaves and buttons."""

import math

from kit import *

SAND = Colour("#f8e6b8", "#ead099", "#c4a066")
MEADOW = Colour("#a9dc7c", "#7cc25c", "#4f9c4a")
SIDE = 1536
# Only this much of each picture's width is ever in the window.
SHOWN = 1024


def band(top, bottom, swell, length):
    """Path data of a strip across the picture, with wavy edges."""
    edge = [(x, swell * math.sin(x * math.tau / length)) for x in range(-32, SHOWN + 64, 16)]
    return points_path([(x, top + y) for x, y in edge] + [(x, bottom - y * .8) for x, y in reversed(edge)], 0)


def track(y):
    """A lane of the insects, with a stitched middle line."""
    stones = scatter(SHOWN, 80, 22, lambda chance: dot(chance.uniform(1.5, 4), SAND.dark, opacity=.6), seed=y)
    return (shape(band(y - 52, y + 52, 4, 230 + y / 10), SAND.mid, 3, SAND.dark) + at(0, y - 40, stones)
            + stroke(f"M0 {y}H{SHOWN}", PAPER, 4, .75, dash="22 22"))


def verge(y):
    """The flowers between two tracks."""
    return at(0, y - 18, scatter(SHOWN, 36, 11, lambda chance: chance.choice(
        (daisy(13), clover(15), flower(15, PINK), flower(14, SUN, heart=ORANGE), flower(13, PLUM))), seed=y))


picture("phase11_BG_Ipad.jpg", SIDE, SIDE,
        lawn(SIDE, SIDE, MEADOW), *(track(SIDE - y) for y in (400, 600, 800, 1000)),
        shadowed(*(verge(y) for y in (430, 636, 836, 1036, 1250, 1440)),
                 at(-10, 1350, fronds(150), turn=90), at(1034, 1350, fronds(150, seed=3), turn=-90)))


def ripples(frame):
    """Little waves that rock to and fro."""
    def ripple(chance):
        sway = math.sin((frame / 4 + chance.random()) * math.tau)
        return at(3 * sway, 0, stroke(f"M-24 0q12 {-7 - 2 * sway:.1f} 24 0t24 0", SKY.light, 3.5, .6 + .15 * sway))
    return at(0, 110, scatter(SHOWN, 600, 70, ripple, seed=5))


def banks():
    """Stones and reeds along both shores."""
    return "".join(at(0, y, scatter(SHOWN, 12, 15, lambda chance: chance.choice((
        stone(chance.uniform(13, 24), 12, seed=chance.randrange(50)), at(0, 10, grass_tuft(34, PINE, 2)),
        stone(12, 9, WOOD, 3))), seed=y)) for y in (54, 738))


for frame in range(1, 5):
    picture(f"phase11_water_anim{frame}.png", SIDE, 768, clipped(
        f"M0 0H{SHOWN}V768H0Z", shape(band(44, 760, 5, 300), SAND.mid, 3, SAND.dark),
        shape(band(72, 730, 7, 340), "#8fd6fa", 4, PAPER), shape(band(104, 700, 9, 340), "#5cbcf4", 0),
        shape(band(190, 620, 16, 420), "#48adee", 0), ripples(frame), banks()))

LEAVES = (at(0, 70, frond(142, LEAF, .6)), lily_pad(64), at(0, 70, frond(142, LIME, .56)),
          lily_pad(62) + at(14, -8, flower(26, PINK, 8, pointed=True)), at(0, 70, frond(142, ORANGE, .58)),
          at(0, 70, frond(142, PINE, .5)))
for number, leaf in enumerate(LEAVES, 1):
    sprite(f"Phase11_leave{number}.png", 156, 156, shadowed(turned(50 * number, leaf), lift=4))
for number, look in enumerate((1, 7, 3, 19, 21, 13), 1):
    sprite(f"phase11_button{number}.png", 156, 156, stroke(circle_path(72), PAPER, 4, .6), round_button(look, 62))

# The hero wears plum, which no insect of the lanes does, and a golden star.
for number, frame in enumerate((1, 2, 3, 4, 5, 3), 1):
    sprite(f"Phase11_Main_Char{number}.png", 104, 104,
           shadowed(scaled(.96, ladybird(frame, PLUM), at(0, 16, star(17)))))
    sprite(f"phs11_butterFly_anim{number}.png", 280, 280, shadowed(scaled(2.5, butterfly(frame)), lift=10))
