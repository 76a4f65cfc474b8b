"""The daily bonus: a fan of five day cards over a heap of coins."""

import string

from kit import *


def coin_heap(rows=4, radius=24):
    """A pile of coins standing on the origin."""
    return "".join(at((column - (rows - row - 1) / 2) * radius * 1.55, -radius - row * radius * 1.05, coin(radius),
                      turn=37 * (row + column))
                   for row in reversed(range(rows)) for column in range(rows - row))


def bonus_board():
    """The popup as the player sees it: light under the red title, deep under the white closing words."""
    rays = around(16, shape("M0 0-60-620H60Z", SUN.mid, 0, opacity=0.16))
    friends = at(-150, 118, side_bug(mood="laughing")) + at(150, 118, snail(mood="laughing"), flip=True)
    return (shadowed(at(0, -10, panel(830, 624, corner=44)), lift=5)
            + clipped(box_path(800, 594, 32, 0, -10), at(0, 130, rays))
            + glow(190, SUN.light, y=90, squash=0.7) + shadowed(at(0, 160, coin_heap()), friends)
            + sparkle(15, PAPER, -52, 56) + sparkle(11, PAPER, 60, 76) + at(0, 217, panel(780, 126, PLUM, corner=28)))


def day_card(colour, *dressing):
    """A card with room for its day above and its amount below."""
    return panel(120, 170, colour, corner=18) + "".join(dressing) + box(102, 38, colour.dark, y=59, corner=14, line=0)


# The game turns this picture a quarter clockwise.
sprite("Rewards_POPUP.png", 664, 852, turned(-90, bonus_board()))
sprite("Rewards_DAY1.png", 130, 180, shadowed(day_card(SKY), lift=2))
sprite("Rewards_TODAY.png", 130, 180, box(129, 179, SUN.mid, corner=22, line=0),
       day_card(RED, glow(56, SUN, y=-16, opacity=0.7), mirrored(at(33, 20, star(13)))))
sprite("Rewards_DAY_COIN.png", 34, 34, coin(15))
sprite("Rewards_CLOSE.png", 90, 90, disc(RED, "close", 42))

bitmap_font("font.fnt", string.ascii_letters + string.digits + "!", 42, tracking=0, space=11)
# The title's letters are written with blanks between them, which the tight tracking takes back.
bitmap_font("font21.fnt", "DailyCareBonus", 62, ORANGE, tracking=-12, space=17)

particles("ParticleCoinTap.plist", picture="particle_coin.png", capacity=36, rate=120, duration=0.3, life=0.9,
          lifeSpread=0.2, angle=90, angleSpread=60, speed=380, speedSpread=120, gravityY=-900, startSize=42,
          startSizeSpread=10, endSize=30, rotationSpread=180, spinSpread=300, startOpacity=1, endOpacity=0,
          fadeFrom=0.7)
