"""The number sum game: a stack of toy blocks on the shelf of a little schoolroom."""

from kit import *
from screens.mini_game_menu import bunting
from screens.minigame_shell import help_hand, help_page

FLOOR = 768 - 90
PAPERED = Colour("#fff8e4", "#fdeecb", "#f5dcab")


def block():
    """A wooden toy block with a dark felt face, 146 x 150."""
    corners = around(4, at(47, 47, round_button(3, 8)))
    return (box(142, 147, linear(WOOD.light, WOOD.mid, TOFFEE.mid), corner=18)
            + stroke("M-64 20V-54Q-64-67-51-67H10", PAPER, 3.5, 0.7)
            + patterned(box_path(120, 124, 14), radial(PLUM.mid, PLUM.dark, x=0.4, y=0.3, reach=0.8),
                        area(-60, -62, 120, 7, INK, 0.25), line=3)
            + dot(43, NAVY.dark, opacity=0.55) + stitches(circle_path(47), SUN.light, 2.6) + corners)


def target_plate():
    """A rosette for the target, after an equals sign. It lies right of the centre and a little low."""
    return (panel(196, 86, TEAL, corner=40) + tube("M-70-9h28M-70 11h28", PAPER, 7, 2.5)
            + at(27.5, 6, shape(scallop_path(51, 12), SUN), circle(38, radial(RED.mid, RED.dark), line=2.6)))


def wall():
    """Striped paper with little sprigs, over painted boards."""
    paper = tile(96, 96, area(0, 0, 96, 96, PAPERED.light), area(0, 0, 48, 96, PAPERED.mid),
                 at(24, 24, shape(heart_path(6), PINK.light, 0)),
                 at(72, 72, shape(star_path(7), SUN.mid, 0, opacity=0.5)))
    boards = "".join(stroke(f"M{x} 480V{FLOOR}", TEAL.mid, 2.5, 0.4) for x in range(32, 1024, 64))
    return (area(0, 0, 1024, FLOOR, paper) + area(0, 480, 1024, 200, linear("#cdeee6", "#a4d9d0")) + boards
            + box(1060, 16, FELT.matt, 512, 480, 0, 2, WOOD.dark))


def window():
    """A round window on the garden."""
    view = at(-80, -80, sky(160, 160, clouds=0), at(52, 50, sun(20)), at(116, 62, cloud(60)),
              hills(160, 116, 170, LEAF, 8, seed=2), at(112, 134, tree(60)))
    return (circle(84, WOOD) + patterned(circle_path(70), SKY.light, view, line=3)
            + tube("M-70 0H70M0-70V70", WOOD.mid, 5, 2))


def slate():
    """A slate on a nail, with a sum in dots."""
    def dots(x, y, count):
        return "".join(dot(8, PAPER, x + 20 * (index - (count - 1) / 2), y, 0.9) for index in range(count))

    return (stroke("M-50-60 0-104 50-60", BARK.mid, 3) + ball(6, STEEL, 0, -104, 2) + box(164, 140, WOOD, corner=14)
            + box(140, 116, PINE.dark, corner=6, line=2.5)
            + dots(-42, -24, 1) + text("+", 40, SUN.light, -8, -26, line=0)
            + dots(36, -24, 2) + text("=", 40, SUN.light, -42, 24, line=0) + dots(20, 26, 3))


def abacus():
    """A counting frame, standing on the origin."""
    rods = ""
    for row, (colour, moved) in enumerate(((RED, 1), (SUN, 3), (LEAF, 2), (SKY, 4))):
        y = -140 + 32 * row
        rods += stroke(f"M-70 {y}H70", STEEL.dark, 3)
        rods += "".join(ball(10, colour, -54 + 20 * bead + (28 if bead >= moved else 0), y, 2) for bead in range(5))
    return (rods + mirrored(box(14, 168, TOFFEE.barrel, 72, -86, 5, 3), box(32, 12, TOFFEE, 72, -6, 5, 3))
            + box(164, 14, TOFFEE.matt, 0, -168, 6, 3))


def books():
    """Three books in a pile, standing on the origin."""
    def book(x, y, width, colour):
        return at(x, y, box(width, 32, colour.matt, corner=7, line=3), box(width - 26, 16, FELT.light, 9, 0, 3, 1.5))

    return book(0, -16, 156, RED) + book(-6, -48, 136, SKY) + book(5, -80, 120, LEAF)


def shelf():
    """The top that the blocks stand on, with a measuring tape along its edge."""
    return (at(0, FLOOR, wood(1024, 92)) + area(0, FLOOR - 14, 1024, 14, linear((0, INK, 0), (1, INK, 0.2)))
            + stroke(f"M0 {FLOOR}H1024", INK, 3.5) + shadowed(at(512, 730, tape(1900, SUN), scale=0.56)))


def schoolroom():
    """The whole room, from the top left."""
    return (wall(), glow(380, PAPER, 512, 420, 0.5),
            shadowed(bunting(-10, 250, 40), bunting(774, 1034, 40), at(108, 270, window()), at(918, 300, slate()),
                     at(104, FLOOR, abacus()), at(104, FLOOR - 204, snail(), scale=0.75), at(920, FLOOR, books()),
                     at(924, FLOOR - 138, caterpillar(), flip=True, scale=1.1),
                     at(770, 150, butterfly(), scale=0.6, turn=20), at(270, 160, bee(), scale=0.55, turn=50), lift=4),
            shelf(), vignette(1024, 768, TOFFEE.dark, 0.22))


picture("sumon_minigame_bg.jpg", 1024, 768, *schoolroom())
sprite("Color_box1.png", 150, 150, block())
sprite("sumon_target.png", 220, 124, shadowed(target_plate(), lift=2))

particles("Tap_on_number_particale.plist", picture="particle_star.png", capacity=16, rate=320, duration=0.05, life=0.5,
          lifeSpread=0.12, angleSpread=180, speed=230, speedSpread=60, gravityY=-160, areaX=16, areaY=16, startSize=32,
          startSizeSpread=8, endSize=10, rotationSpread=180, spinSpread=300, colours=[SUN.mid, ORANGE.mid, PAPER],
          startOpacity=1, endOpacity=0, fadeFrom=0.55)


def numbered(x, y, number):
    """A block with its number."""
    return at(x, y, block(), text(number, 76, line=4))


help_page("Minigame_Hint_Sumon.png", at(-102, -100, wall(), shelf()),
          at(378, 96, shadowed(target_plate()), text(5, 52, x=27.5, y=6, line=3), scale=1.3),
          numbered(260, 503, 7), numbered(410, 503, 4), numbered(560, 503, 9),
          haloed(numbered(260, 353, 2), numbered(560, 353, 3), colour=SUN.mid, reach=12),
          tube("M380 350h60M410 320v60", SUN.mid, 18), sparkle(20, SUN.mid, 590, 70), sparkle(14, SUN.mid, 210, 110),
          at(90, 578, abacus(), scale=0.85), at(730, 578, books(), at(4, -138, caterpillar(), flip=True), scale=0.85),
          help_hand(296, 394), help_hand(596, 394), width=910, height=730)
