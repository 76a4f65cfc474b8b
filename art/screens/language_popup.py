"""The language popup: each language under its own name, with a creature of its own."""

from kit import *

LANGUAGES = (("中文", RED, bee), ("Français", SKY, snail), ("Deutsch", ORANGE, beetle), ("Español", PINK, ladybird),
             ("Русский", TEAL, ant), ("한국어", PLUM, dragonfly), ("日本語", LEAF, butterfly),
             ("Nederlands", ORANGE, caterpillar), ("العربية", NAVY, grasshopper), ("हिन्दी", SUN, spider),
             ("English", SKY, side_bug))


def language_tag(name, colour, creature):
    """A felt tag with a name on a light band; it is shown at half size."""
    return shadowed(scaled(1.6, panel(226, 152, colour, corner=24)), lift=5) + (
        glow(90, PAPER, y=-52, opacity=0.75, squash=0.7) + at(0, -54, creature(), scale=1.15)
        + mirrored(sparkle(15, PAPER, 108, -66), sparkle(9, PAPER, 132, -36))
        + box(322, 98, FELT.matt, y=52, corner=26, line=5) + text(name, 60, INK, y=50, line=0, fit=290))


def globe():
    """A smiling earth."""
    lands = (at(x, y, shape(blob_path(rx, ry, x, 0.3), LEAF, 2))
             for x, y, rx, ry in ((-34, -34, 30, 20), (44, -10, 18, 30), (-16, 48, 30, 16)))
    return patterned(circle_path(54), SKY, *lands) + face(40, mood="laughing")


for language, look in enumerate(LANGUAGES):
    sprite(f"Language_{language}.png", 384, 266, language_tag(*look))
sprite("PopUp_Box.png", 700, 720, shadowed(panel(676, 696, corner=40), lift=5), shadowed(at(198, 234, globe())))
sprite("PopUp_Close.png", 90, 90, shadowed(disc(RED, "close"), lift=2))
