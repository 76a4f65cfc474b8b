"""The level shop, a market stall with two shelves, and the popup that shows how to earn more coins."""

from kit import *
from screens.daily_bonus import coin_heap
from screens.mini_game_menu import game_card

PAINTED = Colour("#e3f7f2", "#b5e2da", "#6fb0aa")
SHELF_TOPS = (298, 615)


def awning():
    """Striped canvas with a scalloped hem."""
    return "".join(shape(f"M{64 * index} -4h64V56a32 30 0 0 1-64 0Z", (RED, FELT)[index % 2].matt, 3)
                   for index in range(16))


def shelf(top):
    """A plank on two brackets."""
    brackets = mirrored(shape("M400 20h24v62q-6-36-24-42Z", BARK))
    return at(512, top, brackets, at(0, 22, board(940, 44, TOFFEE, 10)))


def stall():
    """The backdrop of every shop page."""
    counter = (at(70, 728, spool(PLUM), scale=0.7), at(128, 734, yarn(PINK, 30)), at(900, 764, coin_heap(3, 19)),
               at(985, 728, pincushion(), scale=0.6))
    return (at(1024, 0, wood(768, 1024, PAINTED), turn=90) + vignette(1024, 768, TEAL.dark, 0.45)
            + shadowed(awning(), *map(shelf, SHELF_TOPS), at(512, 770, board(1060, 60, BARK)), *counter, lift=6))


def earning_popup():
    """Says without words that mini-games lead to coins."""
    games = (at(x, y, game_card(name), scale=0.56, turn=turn)
             for name, x, y, turn in (("balloon", -246, 116, -10), ("matching", -130, 166, 7)))
    return (shadowed(panel(720, 570, corner=44), lift=5) + glow(150, SUN.light, 200, 150) + "".join(games)
            + shadowed(at(14, 146, shape("M-34-12H2V-32L38 0 2 32V12H-34Z", LEAF)), at(200, 240, coin_heap(4, 32)),
                       at(200, 44, side_bug(mood="laughing"), flip=True),
                       mirrored(at(276, -200, flower(30), turn=10)))
            + sparkle(16, SUN.mid, 296, 100) + sparkle(11, SUN.mid, 110, 86))


picture("shop1_bg.jpg", 1024, 768, stall())
sprite("100_Coins.png", 120, 46, box(112, 40, FELT.matt, corner=20, line=3), at(-37, 0, coin(20)),
       text(100, 30, INK, 17, line=0))
sprite("right.png", 44, 44, disc(LEAF, "tick", 19))
sprite("nextButton.png", 90, 90, shadowed(disc(ORANGE, "right"), lift=2))
sprite("privousButton.png", 90, 90, shadowed(disc(ORANGE, "left"), lift=2))
sprite("shop2_popup.png", 740, 590, earning_popup())
sprite("shop_coinBord.png", 400, 82, panel(392, 76, BARK, corner=38), at(-156, 0, coin(36)))
sprite("shop2_play-mini-games.png", 494, 94, shadowed(panel(484, 84, PLUM, corner=42), lift=2))
