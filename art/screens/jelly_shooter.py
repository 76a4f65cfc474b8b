"""The jelly game: a tea table at dusk, a ladybird with a berry popper, and eleven jellies."""

from kit import *
from screens.common_food import cupcake, doughnut, strawberry
from screens.minigame_shell import help_hand, help_page, help_trail

TABLE_EDGE = 768 - 250
FAR_HILL = Colour("#e9cdf0", "#d3b4e8", "#bb9bdc")
NEAR_HILL = Colour("#c9ecd2", "#a6dab9", "#82c2a4")

MOULDS = {
    "fluted": "M-42 32-32-16Q-28-32-15-25 0-36 15-25 28-32 32-16L42 32Q0 44-42 32Z",
    "dome": "M-42 30C-44-10-28-32 0-32S44-10 42 30Q36 42 26 35 14 45 0 37-14 45-26 35-36 42-42 30Z",
    "tiered": "M-43 32Q-46 8-35 4-38-16-24-18-22-34 0-34T24-18Q38-16 35 4 46 8 43 32 0 46-43 32Z",
    "cube": box_path(78, 68, 16, 0, 4),
}


def cherry():
    """A cherry with its stalk."""
    return stroke("M0-4Q1-13 8-15", PINE.dark, 2.5) + ball(8, RED, line=2.4)


def cream():
    """A swirl of cream."""
    return shape("M-15 6Q-20-3-9-5-9-12 2-16 1-10 9-6 20-3 15 6 0 11-15 6Z", FELT, 2.4)


def mint():
    """Two mint leaves."""
    return mirrored(shape("M0 6Q0-12 18-11 18 6 0 6Z", LEAF, 2.4))


JELLIES = [("fluted", RED, cream, "happy"), ("dome", LIME, cherry, "laughing"), ("tiered", ORANGE, mint, "happy"),
           ("cube", SKY, cream, "surprised"), ("fluted", PLUM, mint, "laughing"), ("dome", PINK, cream, "happy"),
           ("tiered", TEAL, cherry, "surprised"), ("cube", SUN, cherry, "laughing"), ("fluted", LEAF, cherry, "happy"),
           ("dome", TOFFEE, mint, "asleep"), ("tiered", NAVY, cream, "laughing")]


def jelly(number):
    """One of the eleven jellies, 90 x 96."""
    mould, colour, topping, mood = JELLIES[number - 1]
    flutes = mirrored(stroke("M14-26 19 38M29-16 34 34", colour.light, 4, 0.45))
    bubbles = dot(3, PAPER, 30, 22, 0.5) + dot(2, PAPER, 24, 29, 0.5) + dot(2.4, PAPER, -30, 25, 0.5)
    return at(0, 4, patterned(MOULDS[mould], colour, flutes, ellipse(46, 10, colour.dark, 0, 40, 0, opacity=0.45),
                              bubbles),
              stroke("M-29 2Q-28-12-20-18", PAPER, 4.5, 0.75), face(27, 0, 7, mood, look=(0, 0.6)),
              at(0, -34, topping()))


def shell():
    """The ladybird's back and feet, from above."""
    spots = mirrored(dot(11, INK, 36, 20), dot(9, INK, 19, 52), dot(8, INK, 50, 48))
    return (mirrored(tube("M44 56 62 78", NIGHT.mid, 7), ellipse(14, 10, SUN, 66, 82, 3))
            + patterned(circle_path(62, 0, 26), RED, spots, stroke("M0-10V90", INK, 3.5), line=4)
            + stroke("M-52 22Q-52 2-42-10", PAPER, 5, 0.6))


def arm(outline, x, y):
    """An arm that ends in a mitten at (x, y)."""
    return tube(outline, NIGHT.mid, 9) + ball(13, WHITE, x, y, 3)


def left_arm():
    """It reaches across to the popper."""
    return arm("M-30 44Q-38-14 18-32", 22, -33)


def right_arm():
    """It steadies the popper."""
    return arm("M8 52Q42 16 14-20", 10, -24)


def popper():
    """A toy gun that points up, with a tank of berries."""
    berries = "".join(ball(6.5, NAVY, x, y, 1.6) for x, y in ((-8, 22), (6, 24), (-1, 11), (11, 12), (-12, 9)))
    return (box(18, 36, ORANGE.barrel, 0, 44, 7, 3)
            + patterned(box_path(24, 60, 5, 0, -22), SUN.barrel,
                        *(stroke(f"M-14 {y}l28-9", RED.mid, 5) for y in (-28, -14, 0)), line=3)
            + shape("M-12-42-21-58Q0-66 21-58L12-42Z", TEAL, 3)
            + patterned(circle_path(22, 0, 12), SKY.light, berries, line=3) + highlight(21, 0, 12))


def head():
    """A laughing head with feelers and a tuft of hair."""
    feeler = tube("M-30-16Q-50-20-54-40", NIGHT.mid, 3, 2) + ball(7, SUN, -54, -42, 2.5)
    tuft = shape("M-24-24Q-32-42-18-40-18-54-6-44 2-56 8-42 22-46 20-26-2-32-24-24Z", ORANGE, 3)
    return (mirrored(feeler) + circle(38, SKIN, line=3.5) + tuft + face(34, 0, 1, "laughing", look=(0, -0.9)))


def ladybird_with_popper():
    """All five pictures put together, from the point about which they turn."""
    return (at(9, -36, shell()) + at(-9, -82, left_arm()) + at(48, -88, right_arm()) + at(35, -126, popper())
            + at(12, -50, head()))


def doily(radius):
    """A lace mat."""
    eyelets = around(22, dot(radius / 30, STEEL.mid, 0, -0.86 * radius))
    return (shape(scallop_path(radius, 22), PAPER, 2, STEEL.mid) + eyelets
            + stitches(circle_path(0.74 * radius), PINK.mid, 2.5))


def teapot():
    """A spotted teapot, standing on the origin."""
    spots = "".join(dot(7, PAPER, x, y, 0.85) for x, y in ((-42, -62), (42, -62), (-36, -18), (36, -18), (0, -88)))
    return (ground_shadow(78) + tube("M-52-76C-104-86-98-18-50-26", TEAL, 11)
            + shape("M48-58Q70-58 76-88L96-90Q90-28 48-20Z", TEAL) + ball(9, SUN, 0, -116, 3)
            + ellipse(32, 14, TEAL, 0, -98) + patterned("M-36 0C-76-20-70-98 0-98S76-20 36 0Z", TEAL, spots)
            + face(30, 0, -48, "asleep"))


def teacup(colour):
    """A cup of tea on its saucer, standing on the origin."""
    return (ellipse(50, 13, WHITE, 0, -4, 3) + tube("M30-42C60-48 56-16 24-18", colour, 6, 2.5)
            + shape("M-35-50Q-35-6 0-6T35-50Z", colour, 3) + ellipse(35, 9, TOFFEE.mid, 0, -50, 3)
            + at(0, -25, shape(heart_path(10), PAPER, 0)))


def lollipop(colour, height):
    """A lollipop that grows like a tree, standing on the origin."""
    swirl = stroke("M0 0q8-2 7 7t-14 5-6-20 25-7 11 28-30 12", PAPER, 5, 0.85)
    return (tube(f"M0 0V{-height}", PAPER, 6, 1.5)
            + at(0, -height, patterned(circle_path(32), colour, swirl, line=2), scale=height / 120))


def garden():
    """The evening sky and the sweet garden beyond the table."""
    twinkles = scatter(1024, 330, 22, lambda chance: sparkle(chance.uniform(4, 10)), seed=6)
    sweets = ((60, PINK, 170), (140, SUN, 112), (330, TEAL, 84), (700, ORANGE, 90), (880, SKY, 120), (966, RED, 176))
    return (area(0, 0, 1024, TABLE_EDGE, linear("#b9a8f2", "#f7cfe6", "#fff0cf")), faded(0.7, twinkles),
            glow(260, PAPER, 512, 440, 0.7), at(130, 150, cloud(210, 0.6)), at(880, 210, cloud(190, 0.6)),
            at(420, 280, cloud(140, 0.5)), hills(1024, 420, 540, FAR_HILL, 24, seed=5),
            faded(0.55, *(at(x, 490, lollipop(colour, height)) for x, colour, height in sweets)),
            hills(1024, 478, 540, NEAR_HILL, 12, seed=2))


def table():
    """The cloth, from its far edge, which a red ribbon marks."""
    lace = "".join(circle(17, PAPER, x, 14, 1.5, STEEL.mid) + dot(3.5, PINK.mid, x, 21) for x in range(0, 1025, 32))
    return (gingham(1024, 260, SKY, 42, 0.3) + area(0, 0, 1024, 70, linear((0, NAVY.dark, 0.25), (1, NAVY.dark, 0)))
            + lace + box(1060, 18, RED.matt, 512, 0, 0, 3) + stitches("M0 0H1024", PAPER, 2.5))


picture("shootjelly_bg.jpg", 1024, 768, *garden(), at(0, TABLE_EDGE, table()),
        shadowed(at(512, 691, doily(112)), at(130, 716, teapot()), at(296, 742, teacup(PINK)),
                 at(740, 690, doily(70), at(0, -14, cupcake(), scale=1.45)), at(846, 616, doughnut(), scale=1.1),
                 at(920, 744, teacup(PLUM)), at(960, 610, round_button(4, 18)),
                 at(320, 612, strawberry(), scale=0.8, turn=18)),
        vignette(1024, 768, PLUM.dark, 0.24))

sprite("Shoot_Jelly_body.png", 176, 204, shadowed(shell()))
sprite("shootjelly_left_hand.png", 90, 110, left_arm())
sprite("shootjelly_right_hand.png", 80, 124, right_arm())
sprite("shootjelly_gun.png", 56, 132, popper())
sprite("shootjelly_hair.png", 132, 116, head())
sprite("Phase2_ball.png", 32, 32, ball(14, NAVY, line=2.6), at(2, 3, shape(star_path(5), NAVY.dark, 0)))
for kind in range(1, len(JELLIES) + 1):
    sprite(f"jellie_{kind}.png", 96, 108, jelly(kind))

particles("Ice_particle1.plist", picture="particle_puff.png", capacity=9, rate=180, duration=0.05, life=0.28,
          lifeSpread=0.08, angleSpread=180, speed=110, speedSpread=40, startSize=26, startSizeSpread=6, endSize=8,
          rotationSpread=180, colours=[PAPER, SKY.light], startOpacity=0.95, endOpacity=0, fadeFrom=0.4)

help_page("Minigame_Hint_ShootTheJellys.png",
          scaled(0.627, at(0, -60, *garden(), at(0, TABLE_EDGE, table()))),
          at(80, 410, teapot(), scale=0.6), at(570, 384, cupcake()),
          help_trail("M372 228 452 118"), at(396, 195, ball(11, NAVY, line=2.4)),
          at(256, 356, ladybird_with_popper(), turn=32, scale=0.85),
          at(110, 130, jelly(2), scale=0.85), at(270, 76, jelly(6), scale=0.85),
          at(110, 200, symbol("down", PLUM.mid)),
          at(474, 88, around(8, at(0, -68, shape(star_path(11), SUN, 2))), jelly(1)), help_hand(496, 120))
