"""The sliding star game: a quilted board on the sewing table, wooden corners, drums and a ladybird on a button."""

from kit import *
from screens.minigame_shell import help_hand, help_page, help_trail

CELL_WIDTH, CELL_HEIGHT = 110, 112
# Each corner is the first, which is walled at the bottom and on the right, mirrored across and down.
CORNERS = {1: (1, 1), 2: (1, -1), 3: (-1, 1), 4: (-1, -1)}


def quilt(columns, rows):
    """Patches of two pale tones, from the top left."""
    def patch(column, row):
        dark = (column + row) % 2
        tone = mix(TEAL.light, PAPER, 0.25 if dark else 0.68)
        motif = shape(scallop_path(17, 6) if dark else heart_path(14), PAPER if dark else TEAL.light, 0, opacity=0.45)
        return at((column + 0.5) * CELL_WIDTH, (row + 0.5) * CELL_HEIGHT,
                  box(CELL_WIDTH - 3, CELL_HEIGHT - 3, radial(mix(tone, PAPER, 0.3), tone), corner=10, line=0),
                  stitches(box_path(CELL_WIDTH - 18, CELL_HEIGHT - 18, 8), PAPER if dark else TEAL.light, 2), motif)

    return (area(0, 0, columns * CELL_WIDTH, rows * CELL_HEIGHT, TEAL.mid)
            + "".join(patch(column, row) for column in range(columns) for row in range(rows)))


def play_board():
    """The quilt of 8 by 5 in its padded binding, round the middle of the cells."""
    return at(1, 3, box(916, 596, RED.matt, corner=26), stitches(box_path(898, 578, 18), FELT.mid, 2.5),
              patterned(box_path(880, 560, 10), TEAL.mid, at(-440, -280, quilt(8, 5)), line=3))


def table():
    """The sewing table, with odds and ends round the board."""
    buttons = "".join(at(x, y, sewing_button(look, radius), turn=look * 17) for look, radius, x, y in
                      ((3, 22, 300, 728), (8, 18, 352, 738), (14, 20, 690, 730), (5, 17, 26, 330), (11, 17, 998, 420)))
    things = (at(0, 768, fronds(150), turn=45) + at(1024, 768, fronds(140, seed=4), turn=-45)
              + at(70, 44, yarn(PINK, 38)) + at(950, 44, spool(SKY), turn=70, scale=0.8)
              + at(520, 730, safety_pin(), turn=-5, scale=0.85) + at(790, 730, thimble(), turn=20, scale=0.6)
              + at(150, 50, daisy(20)) + at(868, 44, flower(20, PLUM)))
    return (wood(1024, 768) + vignette(1024, 768, BARK.dark)
            + shadowed(box(912, 592, RED.dark, 513, 387, 26, 0), buttons, things, lift=5))


def corner(stop_type):
    """A fence on two sides of a cell, open in the middle for the ladybird."""
    across, down = CORNERS[stop_type]
    x, y = 51 * across, 51 * down
    wall = f"M{-x} {y}H{0.6 * x}Q{x} {y} {x} {0.6 * y}V{-y}"
    posts = ball(9, SUN, -x, y, 2.5) + ball(9, SUN, x, -y, 2.5)
    return tube(wall, TOFFEE.mid, 13, 3) + stitches(wall, FELT.mid, 2.5) + posts


def drum():
    """A toy drum."""
    lacing = stroke("M-48-12-32 40-16-2 0 46 16-2 32 40 48-12", FELT.mid, 3.5)
    return (patterned("M-48-24V30A48 20 0 0 0 48 30V-24Z", PLUM.barrel, lacing,
                      tube("M-50 26A50 20 0 0 0 50 26", SUN.mid, 7, 2))
            + ellipse(50, 25, SUN, 0, -23) + ellipse(41, 18, FELT, 0, -25, 2.5)
            + at(0, -25, shape(star_path(17), RED.light, 0), scale=(1, 0.55)))


def slider():
    """A ladybird riding on a button."""
    return circle(44, PINK, line=3) + circle(37, FELT, line=0) + ladybird(mood="laughing")


def prize():
    """A smiling star."""
    return glow(56, PAPER, opacity=0.95) + star(48) + face(20, 0, 3)


def help_scene():
    """A swipe sends the ladybird along to a corner, from where it can go up to the star."""
    def cell(column, row, body):
        return at((column + 0.5) * CELL_WIDTH, (row + 0.5) * CELL_HEIGHT, body, scale=0.9)

    swipe = shape("M150 372H380V352L430 385 380 418V398H150Z", SUN)
    return at(0, 0, quilt(7, 4), help_trail("M220 280H550Q605 280 605 225V110"), cell(1, 2, slider()),
              cell(5, 2, corner(1)), cell(5, 0, prize()), cell(2, 0, drum()), cell(0, 1, drum()),
              cell(3, 1, corner(4)), swipe, help_hand(190, 372, 0.7), scale=(763 / 770, 442 / 448))


picture("Boo_BG_slide.png", 1024, 768, table())
sprite("slidiing_box.png", 924, 608, play_board())
sprite("charecter1 (3).png", 100, 100, shadowed(slider(), lift=2))
for number in CORNERS:
    sprite(f"Boo_Stop_{number}.png", 130, 130, shadowed(corner(number), lift=2))
sprite("Boo_Stop_Drum.png", 122, 122, shadowed(drum()))
sprite("Boo_Star_1.png", 112, 112, prize())
help_page("Minigame_Hint_BooSlide.png", help_scene(), width=853, height=552)
