"""Join buttons: a quilted mat on the sewing table, the awning that the halves come out of, and the drawers."""

from kit import *

BUTTONS = 18
MINT = Colour("#f1fcf4", "#d5efe2", "#93c9b5")
SHADE = "#2a160c"

# The break runs down through the middle of a button; its teeth show which two halves belong together.
BREAK = "M3-60 3-44-7-31 7-17-6-3 7 12-7 27 3 44 3 60"


def half_button(number, side):
    """The left (1) or right (2) half, in the place that it has in the whole button."""
    whole = sewing_button(number)
    edge = BUTTON_OUTLINES[button_outline(number)][0]
    kept = BREAK + ("H-60V-60Z" if side == 1 else "H60V-60Z")
    return clipped(kept, whole, clipped(edge, stroke(BREAK, PAPER, 11, 0.55))) + clipped(edge, stroke(BREAK, INK, 3.5))


def sprig(colour):
    """A flower between two leaves, embroidered in thread."""
    leaf = shape("M14 0Q32-17 52-3 34 13 14 0Z", LEAF.light, 2, LEAF.dark) + stitches("M20-1 44-3", LEAF.dark, 1.4)
    petal = ellipse(6.5, 10, colour.light, y=-12, line=2, ink=colour.mid)
    return mirrored(turned(-24, leaf)) + around(6, petal) + circle(6, SUN.light, line=2, ink=SUN.dark)


def lace(width, height, pitch=34):
    """Scallops with eyelets around a rectangle."""
    across, down = round(width / pitch), round(height / pitch)
    places = [(width * (step / across - 0.5), side * height / 2, 0, side)
              for step in range(across + 1) for side in (-1, 1)]
    places += [(side * width / 2, height * (step / down - 0.5), side, 0) for step in range(1, down) for side in (-1, 1)]
    return ("".join(circle(19, FELT.mid, x, y, 2.5, WOOD.dark) for x, y, _, _ in places)
            + "".join(dot(3.4, WOOD.dark, x + 9 * dx, y + 9 * dy, 0.7) for x, y, dx, dy in places))


def mat(width=790, height=612):
    """A quilted place mat with a lace edge."""
    diamonds = tile(96, 96, stroke("M0 2 96 98M96 2 0 98", PAPER, 5, 0.5),
                    stroke("M0 0 96 96M96 0 0 96", MINT.dark, 5, 0.16),
                    stroke("M0 0 96 96M96 0 0 96", MINT.dark, 1.6, 0.7, "6.3 5"), dot(3, PINK.light, 48, 48))
    outline = box_path(width, height, 14)
    corners = (at(across * (width / 2 - 122), down * (height / 2 - 62), sprig(colour), turn=turn, scale=0.85)
               for across, down, turn, colour in ((-1, -1, 135, PINK), (1, -1, -135, PLUM), (1, 1, -45, PINK),
                                                  (-1, 1, 45, SKY)))
    return (shadowed(lace(width, height), shape(outline, radial(MINT.light, MINT.mid, x=0.4, y=0.35, reach=0.7), 0))
            + shape(outline, diamonds, 0) + shape(outline, fibres(MINT), 0)
            + stroke(box_path(width - 18, height - 18, 10), "#7fcbbb", 18) + shape(outline, "none", 2.5, TEAL.dark)
            + stitches(box_path(width - 18, height - 18, 10), PAPER, 2.6) + "".join(corners))


def drawer():
    """An open drawer lined with felt, its knob to the left."""
    lining = box_path(170, 226, 8, 16)
    spots = tile(32, 32, dot(3, PAPER, 8, 8, 0.45), dot(3, PAPER, 24, 24, 0.45))
    inner_shade = stroke(box_path(190, 246, 12, 30, 14), SHADE, 26, 0.22)
    return (ball(15, SUN, -91, 0) + box(196, 252, TOFFEE.matt, 16, corner=12)
            + patterned(lining, linear("#f58a94", "#d9596f"), shape(lining, spots, 0), inner_shade, line=3)
            + stitches(box_path(140, 196, 8, 20, 2), PINK.light, 2.4)
            + box(20, 264, TOFFEE.barrel, -76, corner=8))


def gate_floor():
    """The wooden chute in the shade of the awning."""
    slats = "".join(stroke(f"M-40 {y}H110", BARK.dark, 2, 0.35) for y in range(-160, 170, 40))
    chute = "M-40-196H56Q100-196 100-160V160Q100 196 56 196H-40Z"
    shade = area(-40, -200, 130, 400, linear((0.5, SHADE, 0.85), (1, SHADE, 0), across=True))
    return patterned(chute, TOFFEE.matt, slats, shade) + stroke("M91-150V150", TOFFEE.light, 4, 0.8)


def awning():
    """A striped shop awning from above, with a ladybird asleep on it."""
    stripes = []
    for row in range(9):
        colour = FELT if row % 2 else RED
        fill = linear((0, colour.dark), (0.5, colour.mid), (0.75, colour.light), (1, colour.mid), across=True)
        stripes.append(shape(f"M-40 {row * 46 - 207}H40a23 23 0 0 1 0 46H-40Z", fill, 3))
    sleeper = at(4, 46, ladybird(mood="asleep"), scale=0.58, turn=70)
    return "".join(stripes) + stitches("M36-200V202", SUN.mid, 3) + sleeper


def reels():
    """Three reels of thread, one of them unwinding."""
    thread = stroke("M84-14C130-50 150 10 176-12S160-56 150-30 196 6 206-10", SKY.dark, 3)
    return (thread + at(-84, 4, spool(PLUM), turn=-24, scale=0.9) + at(72, 2, spool(SKY), turn=62, scale=0.9)
            + at(-8, -2, spool(ORANGE), turn=8))


def tape_measure():
    """A tape that has unrolled from under the star counter."""
    run = "M-20 10C-70 60-40 108 4 92S70 60 56 116"
    return (stroke(run, INK, 30) + stroke(run, SUN.mid, 24) + stroke(run, SUN.light, 8, 0.6)
            + f'<g stroke-linecap="butt">{stroke(run, INK, 12, 0.8, "1.8 9")}</g>'
            + at(55, 119, box(32, 14, STEEL, corner=4, line=3), turn=12) + at(-20, 0, tape(104)))


for number in range(1, BUTTONS + 1):
    for side in (1, 2):
        sprite(f"phase2_cropButton{number}_{side}.png", 94, 90, half_button(number, side))
        sprite(f"phase2_cropButton_shadow{number}_{side}.png", 112, 112,
               at(2, 4, silhouette(half_button(number, side), blur=2.5, opacity=0.42)))

sprite("phase2_Mat.png", 846, 668, mat())
sprite("phase2_table_Shadow.png", 80, 780,
       area(-40, -390, 80, 780, linear((0, SHADE, 0), (1, SHADE, 0.4), across=True)))
sprite("phase2_Table_Box.png", 232, 288, shadowed(drawer(), lift=5))
sprite("phase2_Button_Gate_bottom_part.png", 230, 420, shadowed(gate_floor(), lift=4))
sprite("phase2_Button_Gate_top_part.png", 160, 450, shadowed(awning(), lift=6))
sprite("phase2_Rills.png", 340, 128, shadowed(at(-28, -6, reels(), scale=0.92)))
sprite("phase2_Sccissor.png", 220, 150, shadowed(at(0, 22, scissors(), turn=-104, scale=0.9)))
sprite("phase2_tape.png", 170, 280, shadowed(tape_measure()))
