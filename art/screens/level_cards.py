"""The nineteen level buttons of the map and the shop, each a small scene from its game.

A scene is a backdrop of 256 x 224 and a subject that stays within 200 x 116 about the origin.
"""

from kit import *
from screens.common_food import apple, cupcake, watermelon
from screens.common_places import MEADOW, MINT

WIDTH, HEIGHT = 256, 224
ROAD = Colour("#9a98a4", "#6f6d7c", "#4c4a58")


def outdoors(horizon=160):
    """Sky over a meadow."""
    return (sky(WIDTH, HEIGHT, clouds=0) + at(60, 56, cloud(80)) + at(200, 74, cloud(60))
            + hills(WIDTH, horizon, HEIGHT, swell=7))


def wheel(x, y, radius=11):
    """A button for a wheel."""
    return at(x, y, button(SUN, radius=radius))


def join_buttons():
    """Two halves of a button about to meet."""
    whole, cut = sewing_button(1, 48), "M0-60 6-24-6-8 6 8-6 24 0 60"
    halves = (at(side * 20, 0, clipped(f"{cut}H{side * 60}V-60Z", whole, clipped(circle_path(48), stroke(cut, INK, 6))),
                 turn=side * 8) for side in (-1, 1))
    return felt(WIDTH, HEIGHT, MINT), "".join(halves) + mirrored(at(-88, 0, symbol("right", TEAL.dark), scale=0.6))


def search_buttons():
    """A torch finds a button in the night."""
    torch = box(46, 20, RED.matt, -22, 0, 6) + shape("M0-10 18-18V18L0 10Z", STEEL)
    beam = shape("M-48 10 16-50 52 40-42 34Z", SUN.light, 0, opacity=0.45) + dot(50, SUN.light, 36, -6, 0.9)
    return (lawn(WIDTH, HEIGHT, NAVY) + at(50, 70, flower(26, PLUM)) + at(222, 186, flower(24, PLUM)),
            beam + at(36, -6, sewing_button(7, 30)) + at(68, 22, flower(24, ORANGE)) + at(-60, 28, torch, turn=-18))


def float_the_bubble():
    """A butterfly in its bubble."""
    def bubble(radius, x, y):
        return (circle(radius, radial((0.6, PAPER, 0.15), (1, PAPER, 0.8)), x, y, 2.5, SKY.dark)
                + highlight(radius, x, y))

    return (outdoors(205), scaled(0.84, butterfly()) + bubble(56, 0, 0) + bubble(12, -76, 26) + bubble(8, -84, -6)
            + at(80, -8, fly(), scale=0.45, turn=-70))


def sort_buttons():
    """Buttons dropping into their carts."""
    def cart(x, colour, number):
        return at(x, 26, at(0, -50, round_button(number, 19)), shape("M-40-22H40L33 20H-33Z", colour),
                  dot(17, FELT.mid), round_button(number, 13), wheel(-22, 24, 9), wheel(22, 24, 9))

    return wood(WIDTH, HEIGHT, plank=56), stroke("M-20 34H20") + cart(-48, TEAL, 1) + cart(48, PLUM, 3)


def picnic():
    """Ants making for the plate."""
    plate = circle(52, WHITE, 22) + circle(40, "none", 22, 0, 2, SKY.mid)
    return (gingham(WIDTH, HEIGHT, check=28), plate + at(6, -14, watermelon(), scale=0.8)
            + at(46, -4, cupcake(), scale=0.7)
            + at(18, 22, apple(), scale=0.7) + at(-68, 0, ant(2, TOFFEE), scale=0.72, turn=80))


def count_buttons():
    """One, two, three buttons."""
    return (felt(WIDTH, HEIGHT, Colour("#fff6d0", "#ffe49a", "#e8bd62")),
            "".join(at(x, 26, sewing_button(number, 28)) + headline(count, 48, colour, x, -30)
                    for count, (x, number, colour) in enumerate(((-66, 2, SKY), (0, 1, RED), (66, 5, LEAF)), 1)))


def bug_race():
    """Cockroaches racing to a chequered line."""
    chequers = tile(24, 24, area(0, 0, 24, 24, PAPER), area(0, 0, 12, 12, INK), area(12, 12, 12, 12, INK))
    racers = (at(x, y, stroke("M-10 56v18M10 56v26", PAPER, 4), cockroach(frame, colour), scale=0.72, turn=90)
              for x, y, frame, colour in ((-26, -28, 1, TOFFEE), (22, 26, 3, ORANGE)))
    return soil(WIDTH, HEIGHT, WOOD) + area(192, 0, 24, HEIGHT, chequers), "".join(racers)


def piano():
    """Rainbow keys and notes."""
    keys = (box(27, 72, colour.matt, -81 + 27 * index, 22, 7, 3) for index, colour in enumerate(RAINBOW[:7]))
    sharps = (box(15, 38, NIGHT, x, 5, 4, 2) for x in (-67, -40, 13, 40, 67))
    notes = (at(x, -38, symbol("note", colour.dark), scale=0.75, turn=x / 5)
             for x, colour in ((-58, RED), (0, PLUM), (58, SKY)))
    return felt(WIDTH, HEIGHT, Colour(PAPER, PINK.light, PINK.mid)), "".join((*keys, *sharps, *notes))


def odd_button():
    """Five alike and one that is not."""
    alike = (at(x, y, sewing_button(2, 25)) for x, y in ((-64, -29), (0, -29), (64, -29), (-64, 29), (0, 29)))
    return (felt(WIDTH, HEIGHT, Colour(PAPER, PLUM.light, PLUM.mid)),
            "".join(alike) + dot(34, PAPER, 64, 29, 0.8) + at(64, 29, sewing_button(6, 29), turn=12))


def cross_bugs():
    """A ladybird crossing the river on leaves."""
    return (water(WIDTH, HEIGHT) + hills(WIDTH, 196, HEIGHT, swell=4),
            at(-70, -18, lily_pad(28), turn=60) + at(70, 8, lily_pad(28), flower(14), turn=-80)
            + at(0, 0, lily_pad(50), turn=150) + scaled(0.8, ladybird(2)))


def match():
    """A button on its way to be sewn on."""
    return (gingham(WIDTH, HEIGHT, SKY, 16, 0.25),
            at(-44, 2, shape(star_path(50, 5, 0.56, 0.2), FELT.mid, 0), stitches(star_path(50, 5, 0.56, 0.2), RED, 2.6))
            + at(36, 8, sewing_button(6, 42), turn=14) + stroke("M92-42C60-70 30-30 36 8", RED, 3)
            + at(84, -4, needle(100), turn=12))


def find_missing():
    """A letter train with a gap."""
    def wagon(x, colour, letter):
        return box(50, 50, colour, x, 14, 8) + text(letter, 38, x=x, y=10) + wheel(x - 13, 42, 9) + wheel(x + 13, 42, 9)

    engine = (box(14, 26, NIGHT, -80, -10, 3, 3) + box(30, 56, RED, -44, 10, 5) + box(44, 34, RED, -74, 21, 12)
              + box(16, 16, SKY.light, -44, 0, 3, 2.5) + box(40, 9, NIGHT, -44, -19, 4, 2.5) + wheel(-78, 42, 9)
              + wheel(-46, 38, 13) + at(-66, -42, cloud(44)))
    return outdoors(), stroke("M-40 32H60") + engine + wagon(6, SKY, "A") + wagon(66, PLUM, "?")


def save_bugs():
    """A safety pin keeps a button off a bug."""
    return (outdoors(160), at(-24, 30, side_bug(2), scale=0.78) + at(-6, -16, safety_pin(), scale=0.8, turn=10)
            + at(68, -36, sewing_button(7, 22)) + stroke("M34-36l8-2M36-48l8 2", ORANGE, 3))


def save_buttons():
    """A button bouncing off a floating leaf."""
    return (sky(WIDTH, HEIGHT, clouds=0) + at(0, 150, water(WIDTH, 80)),
            at(0, 40, lily_pad(62), scale=(1, 0.32)) + stitches("M-90-30Q-36-44-4 30Q12-14 36-24", NAVY, 2.6)
            + at(58, -26, sewing_button(13, 28)) + at(-78, -30, sewing_button(3, 17)))


def find_numbers():
    """A bee over numbered flowers."""
    flowers = (at(x, y, flower(36, colour), circle(17, FELT.mid, line=2.5), text(number, 28, INK, line=0))
               for number, (x, y, colour) in enumerate(((-2, 20, PINK), (66, -14, SKY)), 1))
    return lawn(WIDTH, HEIGHT, MEADOW), "".join(flowers) + at(-64, -12, bee(2), scale=0.78, turn=40)


def do_as_said():
    """A puppet between the curtains."""
    curtain = patterned("M128-112H70Q66 10 106 40 92 80 96 112H128Z", RED.matt,
                        stroke("M88-112Q86 0 114 40M108-112Q104 0 120 40", RED.dark, 3), line=3)
    arm = stroke("M52-6V-120", FELT, 1.5) + tube("M18 28 40 22 52 0", SKIN, 8) + circle(9, SKIN, 53, -6, 3)
    puppet = (mirrored(arm, circle(7, SKIN, 30, -14, 3)) + box(46, 50, SKY, y=40, corner=14)
              + at(0, 36, button(SUN, radius=9))
              + circle(31, SKIN, y=-14) + face(27, y=-11, mood="laughing")
              + shape("M-31-22C-30-56 30-56 31-22Q12-26 4-35-10-24-31-22Z", ORANGE, 3))
    return felt(WIDTH, HEIGHT, NAVY) + glow(110, SUN.light, 128, 130) + at(128, 112, mirrored(curtain)), puppet


def car_race():
    """Two cars on the road."""
    def car(colour):
        tyres = (box(20, 10, NIGHT.dark, x, y, 4, 0) for x in (-26, 26) for y in (-22, 22))
        return ("".join(tyres) + box(92, 44, colour, corner=19) + box(50, 34, SKY.light, -4, 0, 11, 2.5)
                + box(26, 34, colour, -7, 0, 5, 2.5) + dot(4, SUN.light, 38, -11) + dot(4, SUN.light, 38, 11)
                + stroke("M-56-10h-16M-56 10h-24", PAPER, 3))

    return (felt(WIDTH, HEIGHT, ROAD), stroke("M-130 0H130", SUN, 4, dash="18 16") + at(42, 30, car(RED))
            + at(-30, -30, car(LEAF)))


def tic_tac_toe():
    """A won game of noughts and crosses."""
    cross, nought = tube("M-9-9 9 9M9-9-9 9", RED, 5, 2), tube(circle_path(10), SKY, 5, 2)
    moves = (at(46 * column, 38 * row, piece) for column, row, piece in (
        (-1, -1, nought), (0, 0, nought), (1, 1, nought), (1, -1, cross), (-1, 0, cross), (0, 1, cross)))
    return (lawn(WIDTH, HEIGHT, MEADOW), board(156, 120) + stroke("M-23-50V50M23-50V50M-66-19H66M-66 19H66", BARK, 4)
            + "".join(moves))


def guess_shape():
    """A grasshopper drawing a star."""
    return (water(WIDTH, HEIGHT, TEAL), at(-44, 4, stroke(star_path(54), PAPER, 8, dash="0.1 11"), text("?", 40, SUN))
            + at(52, 4, grasshopper(), flip=True))


LEVELS = ((join_buttons, RED), (search_buttons, SUN), (float_the_bubble, PINK), (sort_buttons, SKY), (picnic, TEAL),
          (count_buttons, PLUM), (bug_race, RED), (piano, SKY), (odd_button, ORANGE), (cross_bugs, SUN), (match, PINK),
          (find_missing, ORANGE), (save_bugs, PLUM), (save_buttons, RED), (find_numbers, SKY), (do_as_said, SUN),
          (car_race, ORANGE), (tic_tac_toe, PLUM), (guess_shape, PINK))


def card(width, height, colour, backdrop, subject):
    """A scene in a stitched felt frame."""
    window = box_path(width - 36, height - 36, 16)
    stage = scaled(max(1, width / WIDTH), at(-WIDTH / 2, -HEIGHT / 2, backdrop))
    return shadowed(panel(width, height, colour, corner=30)) + patterned(
        window, FELT.mid, stage, shadowed(subject, lift=2), at(1, 3, stroke(window, INK, 7, 0.18)), line=3)


def title_band(colour):
    """The light strip on which the game writes an English title."""
    return shadowed(box(212, 42, FELT.matt, 6, -61, 14, 3), at(-94, -61, button(colour, "flower", radius=21)), lift=2)


for tag, (scene, frame_colour) in enumerate(LEVELS, 1):
    ground, figures = scene()
    sprite(f"LevelScreen_Level ({tag}).png", 246, 200,
           card(236, 190, frame_colour, ground, at(0, 18, figures, scale=0.9)), title_band(frame_colour))
    sprite(f"LevelScreen_Level ({tag})_new.png", 246, 200, card(236, 190, frame_colour, ground, figures))
