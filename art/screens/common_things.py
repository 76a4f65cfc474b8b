"""Buttons, and the odds and ends that lie in a bug's way."""

from kit import *


def pencil(colour=SUN):
    """A stubby pencil pointing down, 130 long."""
    return (box(26, 24, PINK.barrel, y=-53, corner=8) + shape("M-13 34 0 65 13 34Z", WOOD)
            + shape("M-4 55 0 65 4 55Z", INK) + box(26, 74, colour.barrel, y=-3, corner=1)
            + stroke("M-4-38V32M5-38V32", colour.dark, 1.6) + box(28, 11, STEEL.barrel, y=-42, corner=2, line=3))


def toy_block():
    """A wooden letter block."""
    return board(84, 84) + box(62, 62, SKY, corner=8, line=2.5) + text("A", 52)


def play_ball():
    """A ball of coloured panels."""
    panels = (turned(120 * index, shape("M0 0Q-22-24-6-60L44-44Q8-30 0 0Z", colour, 2))
              for index, colour in enumerate((RED, SKY, SUN)))
    return patterned(circle_path(48), WHITE, *panels) + circle(8, WHITE, line=2.5) + highlight(48)


def key():
    """A brass key pointing down."""
    return (shape("M-7-16V62H26V50H17V42H26V30H7V-16Z", SUN)
            + at(0, -36, shape(scallop_path(29, 5) + circle_path(10), SUN)))


def die():
    """A die showing five."""
    return box(80, 80, WHITE, corner=18) + around(4, dot(8, RED.mid, 20, 20)) + dot(8, RED.mid)


def sweet():
    """A sweet in a twisted wrapper."""
    stripes = stroke("M-26 30-6-30M-4 30 16-30M18 30 38-30", PAPER, 8)
    return mirrored(shape("M26 0 58-22Q66 0 58 22Z", PINK)) + patterned(box_path(68, 50, 25), PINK, stripes)


HURDLES = (
    turned(18, scaled(0.95, spool(SKY))), turned(42, scaled(0.6, scissors())), yarn(PLUM, 50),
    turned(-14, scaled(1.25, thimble())), scaled(0.9, pincushion()), stone(50, 42, seed=2), turned(20, acorn(104)),
    turned(45, pencil()), turned(-10, toy_block()), play_ball(), turned(-42, scaled(0.92, key())), turned(14, die()),
    turned(-35, scaled(0.95, sweet())), at(0, 48, mushroom(100)), turned(-20, scaled(0.95, spool(LEAF))), yarn(RED, 50),
    at(-8, 8, frond(62, width=0.6), turn=-130) + at(8, 8, frond(62, PINE, 0.6), turn=130) + at(0, -6, flower(44)),
)

for number, hurdle in enumerate(HURDLES, 1):
    sprite(f"Ph8_Hurdles({number}).png", 120, 120, shadowed(hurdle))
for number in range(1, 21):
    sprite(f"phase2_FullButton{number}.png", 90, 90, sewing_button(number))
for number in range(1, 36):
    sprite(f"phase15_Buttons ({number}).png", 100, 100, round_button(number, 46))
