"""Things from the sewing box, centred on the origin."""

from .palette import BARK, INK, LEAF, PAPER, PINK, PLUM, RED, SKY, STEEL, SUN, TEAL, WOOD
from .shapes import (at, ball, box, box_path, circle, circle_path, dot, ellipse, highlight, patterned, shape, star_path,
                     stroke, tube, turned)


def spool(colour=RED):
    """An upright reel of thread, 76 x 100."""
    turns = "".join(stroke(f"M-30 {y}Q0 {y + 7} 30 {y - 2}", colour.dark, 1.6, 0.6) for y in range(-28, 34, 7))
    return (box(72, 16, WOOD.barrel, y=40, corner=8) + patterned(box_path(56, 70, 6), colour.barrel, turns)
            + ellipse(36, 11, WOOD, y=-37) + ellipse(9, 3.5, BARK.dark, y=-38, line=0))


def needle(length=160):
    """A needle pointing down."""
    top = -length / 2
    steel = f"M0 {-top} C-7 {top / 3:.1f} -13 {top} 0 {top} S7 {top / 3:.1f} 0 {-top}Z"
    return shape(steel + box_path(4.5, 20, 3, 0, top + 20), STEEL.barrel, 2.4)


def pin(colour=RED, length=110):
    """A glass-headed pin pointing down."""
    top = 12 - length / 2
    return (shape(f"M-3 {top}V{length / 2 - 16}L0 {length / 2}l3-16V{top}Z", STEEL.barrel, 2)
            + ball(11, colour, 0, top, 3))


def safety_pin():
    """A closed safety pin lying across, 150 x 46."""
    return (tube("M52-13H-56A13 13 0 1 0-56 13H52M-56 13A13 13 0 0 0-56-13", STEEL, 4, 2.2)
            + shape("M38-20H54A20 20 0 0 1 54 20H38V6H50V-6H38Z", STEEL, 3))


def scissors(colour=RED, opening=16):
    """Scissors pointing up, 120 x 200; opening is each blade's angle."""
    def half(flip):
        handle = shape(circle_path(27, 10, 62) + circle_path(15, 10, 62), colour)
        blade = shape("M-8 34-11-10Q-12-70 2-104L11-10 12 34Z", STEEL.barrel)
        return at(0, 0, turned(-opening, blade, box(20, 26, colour, 3, 30, 6), handle), flip=flip)

    return at(0, 6, half(False), half(True), circle(6, SUN, line=2.5))


def tape(length=260, colour=SUN):
    """A measuring tape: a roll at the left whose end lies to the right, 84 high."""
    left = 42 - length / 2
    ticks = "".join(stroke(f"M{left + x} 12v{(14, 8)[x // 10 % 2]}", INK, 1.8) for x in range(40, length - 56, 10))
    coils = "".join(circle(radius, "none", left, 0, 2, colour.dark) for radius in (32, 25, 18))
    return (box(length - 46, 28, colour.matt, 19, 26, 2, 3) + ticks + box(14, 30, STEEL, length / 2 - 9, 26, 4, 3)
            + circle(40, colour, left) + coils + circle(9, BARK.dark, left, line=2.5) + highlight(40, left))


def thimble(colour=STEEL):
    """An upright thimble, 64 x 76."""
    dimples = (dot(2.4, colour.dark, x + y % 4 * 2.5, y, 0.7) for x in range(-30, 30, 10) for y in range(-28, 20, 10))
    return (patterned("M-27 26-22-18C-20-42 20-42 22-18L27 26Z", colour.barrel, *dimples)
            + box(62, 14, colour.barrel, y=29, corner=7))


def yarn(colour=PLUM, radius=44):
    """A ball of wool."""
    def strands(count):
        return "".join(stroke(f"M-50 {9 * row}Q0 {9 * row - 20} 50 {9 * row}", colour.dark, 2.2)
                       for row in range(count))

    band = shape("M-50 0Q0-20 50 0V27Q0 7-50 27Z", colour, 0) + strands(4)
    return at(0, 0, patterned(circle_path(44), colour, at(0, -36, strands(11)), at(-12, -8, band, turn=-58),
                              at(16, -4, band, turn=48)), highlight(44), scale=radius / 44)


def pincushion(colour=RED):
    """A tomato pincushion with pins, 120 x 120."""
    pins = (at(x, y, pin(tone, 66), turn=turn) for x, y, turn, tone in ((-32, -22, -28, SKY), (34, -20, 30, SUN),
                                                                         (-10, -28, -8, PINK), (16, -28, 12, TEAL)))
    seams = stroke("M0-14C-36-6-36 44-14 58M0-14C36-6 36 44 14 58M0-14V58", colour.dark, 2.5)
    return ("".join(pins) + ellipse(54, 38, colour, y=20) + seams + stroke("M-42 12Q-38-2-26-7", PAPER, 5, 0.6)
            + at(0, -11, shape(star_path(24, 6, 0.45), LEAF, 3), scale=(1, 0.55)))
