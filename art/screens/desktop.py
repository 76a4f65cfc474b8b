"""What the desktop program adds to the game: the leave-or-stay question, and the mark of a finger."""

from kit import *

CARD_WIDTH, CARD_HEIGHT = 320, 400
PICTURE_PATH = box_path(268, 262, 22, 0, -52)


def card(name, colour, control, *scene):
    """Registers an answer: a little scene in a felt frame, with a big disc under it."""
    sprite(name, CARD_WIDTH, CARD_HEIGHT + 20,
           shadowed(panel(CARD_WIDTH - 16, CARD_HEIGHT - 8, colour), lift=4),
           at(0, 8, patterned(PICTURE_PATH, PAPER, *scene)),
           shadowed(at(0, 124, control)))


def off_switch():
    """A disc with the sign for switching off; the cross would mean "close this panel", as it does in the game."""
    return (ball(56, WHITE) + ball(47, RED, line=2.5)
            + stroke("M -15 -16 A 23 23 0 1 0 15 -16 M 0 -27 V -1", PAPER, 9))


def playtime():
    """A sunny meadow where a ladybird juggles buttons."""
    return (at(-140, -190, sky(280, 280, SKY.mid, SKY.light, clouds=0))
            + at(92, -142, sun(30)) + at(-78, -150, cloud(84))
            + ellipse(230, 80, LEAF.matt, 0, 92)
            + at(-104, 44, standing_flower(88, PINK, smiling=True)) + at(108, 46, standing_flower(70, SUN))
            + at(0, 2, side_bug(2, RED, "laughing"), scale=1.35)
            + at(-52, -84, sewing_button(1, 19)) + at(-4, -108, sewing_button(4, 19))
            + at(46, -90, sewing_button(8, 19))
            + at(-62, 74, grass_tuft(30)) + at(70, 76, grass_tuft(26)))


def bedtime():
    """The same ladybird asleep under a leaf, by moonlight."""
    stars = ((-100, -140, 11), (-44, -158, 7), (8, -132, 9), (-112, -78, 7), (112, -66, 8))
    return (at(-140, -190, sky(280, 280, NIGHT.mid, PLUM.mid, clouds=0))
            + glow(70, SUN.light, 80, -128, 0.5)
            + at(80, -128, shape("M 8 -34 A 35 35 0 1 0 33 12 A 28 28 0 0 1 8 -34 Z", SUN))
            + "".join(sparkle(size, SUN.light, x, y) for x, y, size in stars)
            + ellipse(230, 80, PINE.matt, 0, 92)
            + at(-108, 48, mushroom(62, PLUM))
            + at(0, 2, side_bug(1, RED, "asleep"), scale=1.35)
            + at(-76, 34, frond(100, LEAF, 0.5), turn=84)
            + at(96, -26, text("z", 24)) + at(70, -56, text("z", 32)))


card("desktop_Stay.png", LEAF, disc(LEAF, "play", 56), playtime())
card("desktop_Leave.png", RED, off_switch(), bedtime())

sprite("desktop_Question.png", 1024, 700,
       shadowed(at(-372, 250, fronds(130), turn=-62), at(372, 250, fronds(130), turn=62),
                at(0, 14, panel(768, 520)), lift=6),
       shadowed(at(-110, -264, caterpillar(1, LIME)), at(116, -264, snail(1, ORANGE), flip=True),
                at(0, -250, ball(62, SUN), headline("?", 96, RED)),
                at(-366, -228, sewing_button(3, 32)), at(366, -228, sewing_button(6, 32))))

sprite("desktop_Finger.png", 72, 72,
       circle(28, PAPER, line=0, opacity=0.35), circle(28, "none", line=9), circle(28, "none", line=4.5, ink=SUN.mid),
       circle(6, SUN, line=2.5))


def icon():
    """The program's icon: the ladybird of the leave-or-stay question, resting on a big sewing button."""
    return shadowed(button(SUN, "flower", "stitched", 4, ORANGE.mid, 112),
                    at(4, 10, side_bug(2, RED, "laughing"), scale=1.5, turn=-12), lift=5)


for size in (48, 256):
    sprite(f"desktop_Icon{size}.png", size, size, scaled(size / 256, icon()))
