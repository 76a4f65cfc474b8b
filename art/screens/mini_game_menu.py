"""The mini-game menu: a fairground board with a scene from each game."""

from kit import *
from screens.common_overlays import game_pad
from screens.level_cards import HEIGHT, WIDTH, card, outdoors


def balloon(colour):
    """A balloon on its string."""
    return (stroke("M0 32q-7 12 0 22t0 18", INK, 1.8) + shape("M-5 35 0 26 5 35Z", colour, 2.5)
            + ellipse(24, 29, colour, line=3) + highlight(26))


def sliding_star():
    """A ladybird sliding across a board to the star."""
    return (gingham(WIDTH, HEIGHT, TEAL, 43), stitches("M-50 34H54V-10", NAVY, 4) + at(-58, -42, board(50, 50, TOFFEE))
            + at(-2, -42, board(50, 50, TOFFEE)) + at(58, -38, star(34))
            + at(-48, 34, ladybird(mood="laughing"), turn=90, scale=0.9))


def colour_groups():
    """A heap of boxes, with one group lit up."""
    rows = ((None, SUN, None, SKY), (LEAF, RED, RED, SKY), (SUN, PLUM, RED, LEAF))
    boxes = (at(-72 + 48 * column, -40 + 46 * row, box(46, 44, colour, line=3), face(17) if colour == RED else "")
             for row, colours in enumerate(rows) for column, colour in enumerate(colours) if colour)
    return outdoors(185), "".join(boxes) + sparkle(14, PAPER, 22, -36)


def bicycle():
    """A bug on a bicycle."""
    wheel = around(8, stroke("M0 0V24", STEEL.dark, 1.6)) + circle(26, "none", line=7)
    return (outdoors(140) + area(0, 172, WIDTH, 60, STONE.mid),
            mirrored(at(48, 44, wheel)) + tube("M-48 44-20 4H34L-4 44ZM-20 4-4 44M48 44 30-12h12", SKY, 5, 2.2)
            + stroke("M-14-4 4 18-4 40h8M10-20 34-12", INK, 4.5)
            + at(-6, -30, clipped(box_path(120, 120, 0, 0, -36), side_bug(mood="laughing")), turn=-14))


def balloons():
    """An arrow loosed at balloons."""
    bow = (stroke("M0-42-18 0 0 42", INK, 1.6) + tube("M0-42Q40 0 0 42", TOFFEE, 6, 2.5) + tube("M-18 0H54", WOOD, 3, 2)
           + shape("M52-8 68 0 52 8Z", RED, 2.5))
    return (outdoors(190), at(16, -42, balloon(SUN)) + at(70, -24, balloon(RED)) + at(44, 24, balloon(PLUM), scale=0.85)
            + at(-66, 30, bow, turn=-25))


def number_sum():
    """Two boxes that make five."""
    def crate(x, colour, digit):
        return at(x, 34, box(68, 68, colour, corner=12), text(digit, 52))

    return (wood(WIDTH, HEIGHT, plank=56), crate(-58, SKY, 2) + headline("+", 52, FELT, 0, 32) + crate(58, PLUM, 3)
            + at(0, -42, shape(scallop_path(38, 10), SUN), text(5, 50)))


def jellies():
    """Jellies falling on a water pistol."""
    def jelly(x, y, colour):
        mould = "M-30 18-22-16Q-18-26-9-21 0-28 9-21 18-26 22-16L30 18Q0 30-30 18Z"
        return at(x, y, shape(mould, colour, 3), ball(6, RED, 0, -28, 2), face(19, y=2))

    pistol = box(22, 44, SUN.barrel, 0, -18, 6, 3) + box(30, 11, RED, 0, -40, 5, 3) + ball(24, SKY, 0, 10)
    return (gingham(WIDTH, HEIGHT, PLUM, 22, 0.22), jelly(-66, -16, LIME) + jelly(-4, -44, PINK)
            + jelly(66, -36, ORANGE)
            + at(0, 66, pistol, ball(6, TEAL, 0, -58, 2), ball(6, TEAL, 0, -78, 2), turn=28))


GAMES = {"boo-slide": (sliding_star, RED), "matching": (colour_groups, ORANGE), "Bicycle": (bicycle, LEAF),
         "balloon": (balloons, PINK), "sumone": (number_sum, TEAL), "ShootTheJellys": (jellies, SUN)}


def game_card(name):
    """The icon of one mini-game, 262 x 226."""
    scene, colour = GAMES[name]
    return card(262, 226, colour, *scene())


def bunting(left, right, y):
    """A sagging string of pennants."""
    count = (right - left) // 44
    shares = ((index + 0.5) / count for index in range(count))
    flags = (at(left + (right - left) * share, y + 72 * share * (1 - share),
                shape("M-17 0H17L0 32Z", RAINBOW[index % 8], 2.5),
                turn=24 * (0.5 - share)) for index, share in enumerate(shares))
    return stroke(f"M{left} {y}Q{(left + right) / 2} {y + 36} {right} {y}", INK, 2.5) + "".join(flags)


def menu_board():
    """The board behind the six icons; its heading is a symbol, so it serves every language."""
    heading = ribbon(300, 84, PLUM) + scaled(1.7, game_pad()) + mirrored(at(96, 0, star(24)))
    return (shadowed(at(510, 380, panel(924, 630, corner=44)), lift=6)
            + shadowed(bunting(70, 340, 88), bunting(680, 950, 88), at(510, 76, heading),
                       at(70, 716, fronds(96, 4, 120), daisy(24), turn=30),
                       at(950, 716, fronds(96, 4, 120), flower(26), turn=-30)))


for game in GAMES:
    sprite(f"minigame_{game}_level.png", 274, 238, game_card(game))
picture("MiniGameLevel_minigame_levelscreen.png", 1024, 768, menu_board())
sprite("MiniGameLevel_close.png", 90, 90, shadowed(disc(RED, "close"), lift=2))
