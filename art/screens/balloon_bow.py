"""The balloon game: a fair on a meadow, a bow on a cotton reel, and three kinds of balloon."""

from kit import *
from screens.minigame_shell import help_hand, help_page, help_trail

RESTING_TURN = -25
FAR_HILL = Colour("#cdeec9", "#a9dcb4", "#86c4a4")
NEAR_HILL = Colour("#c4ea8e", "#9bd670", "#72b957")
BALLOON_OUTLINE = "M0-70C30-70 48-47 48-20 48 10 22 36 0 38-22 36-48 10-48-20-48-47-30-70 0-70Z"


def balloon(kind):
    """A smiling balloon, 146 high with its ribbon; the three kinds differ in pattern too."""
    spots = "".join(dot(7, PAPER, x, y, 0.75) for x, y in ((0, -60), (32, -48), (44, -16), (-44, -14), (-22, 24),
                                                           (22, 24)))
    bands = "".join(stroke(f"M-50 {y}Q0 {y + 18} 50 {y}", ORANGE.mid, 9, 0.8) for y in (-60, 12))
    stars = "".join(at(x, y, shape(star_path(10), PAPER, 0, opacity=0.8), turn=x)
                    for x, y in ((8, -56), (36, -38), (-40, -4), (38, 4), (0, 26)))
    colour, pattern, mood = ((RED, spots, "happy"), (SUN, bands, "laughing"), (PLUM, stars, "happy"))[kind - 1]
    return (tube("M0 44q-9 7 0 13t0 13", PAPER, 2.2, 1.2) + shape("M-8 47 0 34 8 47Q0 50-8 47Z", colour, 3)
            + patterned(BALLOON_OUTLINE, colour, pattern) + stroke("M-36-34Q-32-52-17-58", PAPER, 6, 0.8)
            + face(31, 0, -17, mood, look=(-0.6, 0.3)))


def bow():
    """A striped bow that shoots to the right, around the middle of its arrow."""
    limb = "M-40-96Q-22-92-14-76C24-62 34-28 32 0 34 28 24 62-14 76Q-22 92-40 96"
    return (tube(limb, TOFFEE, 13) + stroke(limb, FELT.mid, 4, 0.9, "2 14") + box(22, 46, RED.barrel, 32, 0, 8, 3)
            + "".join(stroke(f"M23 {y}l18 5", SUN.light, 2.5) for y in (-16, -7, 2, 11))
            + ball(9, SUN, -40, -96, 3) + ball(9, SUN, -40, 96, 3))


def bow_string():
    """The drawn string of the bow."""
    return tube("M-35-88-66 0-35 88", PAPER, 2.5, 1.4)


def arrow():
    """A feathered arrow with a heart for its tip."""
    feather = shape("M-70-16H-46L-33-2H-60Z", SKY, 2.6) + stroke("M-59-14-50-4", PAPER, 2.2, 0.8)
    return (feather + at(0, 0, feather, scale=(1, -1)) + tube("M-66 0H56", WOOD, 6, 2.6)
            + at(64, 0, shape(heart_path(16), RED, 3), turn=-90))


def tent(colour):
    """A striped fair tent, standing on the origin."""
    wall, roof = "M-70 0-62-70H62L70 0Z", "M-80-66Q-30-88 0-134 30-88 80-66Z"
    stripes = "".join(shape(f"M{x} 4 {x * 0.8}-70h16L{x + 20} 4Z", colour.mid, 0) for x in range(-70, 70, 40))
    gores = "".join(shape(f"M0-140 {x}-60h26Z", colour.mid, 0) for x in range(-90, 90, 52))
    frill = "".join(circle(10, colour if step % 2 else FELT, -70 + 20 * step, -66, 2) for step in range(8))
    door = shape("M-20 0Q-6-24 0-54 6-24 20 0Z", BARK.dark, 2)
    pennant = stroke("M0-132V-160", INK, 2.5) + shape("M0-160 26-152 0-143Z", SUN, 2)
    return (ground_shadow(92) + patterned(wall, FELT.mid, stripes, line=2.5) + door + frill + pennant
            + patterned(roof, FELT.mid, gores, line=2.5))


def big_wheel():
    """A far-off big wheel of buttons, standing on the origin."""
    cars = "".join(at(*polar(92, 45 * car + 12), round_button(1 + 3 * car, 15)) for car in range(8))
    return (tube("M-48 0 0-130 48 0", FELT, 7, 2) + at(0, -130, turned(12, around(8, stroke("M0 0V-92", PAPER, 3.5))),
            tube(circle_path(92), PAPER, 4, 1.6), stroke(circle_path(52), PAPER, 3), cars, round_button(3, 17)))


def meadow():
    """The sky and the fair, without the bow's stand."""
    blooms = scatter(1024, 110, 26, lambda chance: scaled(chance.uniform(0.7, 1.1), chance.choice(
        (daisy(10), grass_tuft(24, LEAF), grass_tuft(30, LEAF), flower(9, PINK)))), seed=4)
    return (sky(1024, 640, "#62bdf5", "#e9f9ff", clouds=0), at(96, 108, sun(52)),
            at(300, 230, cloud(190, 0.85)), at(700, 300, cloud(150, 0.7)), at(900, 160, cloud(220, 0.9)),
            at(110, 360, cloud(130, 0.6)), hills(1024, 520, 768, FAR_HILL, 26, seed=3),
            faded(0.62, at(850, 570, big_wheel()), at(420, 562, tree(110)), at(480, 566, tree(80))),
            hills(1024, 580, 768, NEAR_HILL, 14, seed=8),
            faded(0.8, at(610, 618, tent(RED), scale=0.86), at(750, 622, tent(TEAL), scale=0.62),
                  at(975, 624, bush(130))),
            hills(1024, 660, 768, LEAF, 10, seed=1), at(0, 668, blooms))


def stand():
    """The cotton reel and post on which the bow turns, from the turning point."""
    return (ground_shadow(84, 0, 148) + box(16, 70, WOOD.barrel, 0, 30, 4, 3) + at(0, 104, spool(SKY), scale=(1.2, 0.9))
            + round_button(1, 17))


picture("Baloon_bg.jpg", 1024, 768, *meadow(),
        shadowed(at(184, 599, stand()), at(66, 716, grasshopper(mood="laughing"), scale=1.05),
                 at(1020, 780, fronds(150, seed=3), turn=-30), at(930, 764, standing_flower(104, PINK, smiling=True)),
                 at(300, 758, mushroom(54))),
        vignette(1024, 768, NAVY.dark, 0.2))

# The three pictures of the bow lie a little apart on screen; each is shifted back to the arrow's middle.
sprite("Baloon_bow-1.png", 220, 250, shadowed(at(8, -3, bow(), turn=RESTING_TURN)))
sprite("Baloong_rop.png", 140, 220, at(16, -3.75, bow_string(), turn=RESTING_TURN))
sprite("Arroow.png", 164, 100, turned(RESTING_TURN, arrow()))
for number in (1, 2, 3):
    sprite(f"balloon{number}.png", 104, 150, balloon(number))

# Never shown: their sizes are the hit areas of a balloon and of an arrow.
sprite("dumy2.png", 100, 124, ellipse(48, 60, RED))
sprite("CloseNormal.png", 40, 40, circle(18, RED))

help_page("Minigame_Hint_BaloonHit.png",
          scaled(0.627, at(0, -10, *meadow())),
          at(116, 314, stand(), scale=0.8), help_trail("M200 275 400 182"),
          at(116, 314, bow(), bow_string(), arrow(), turn=RESTING_TURN, scale=0.85),
          at(290, 104, balloon(2), scale=0.8), at(590, 84, balloon(3), scale=0.75),
          at(450, 160, around(8, at(0, -76, shape(star_path(12), SUN, 2))), at(0, 14, balloon(1))),
          help_hand(462, 186))
