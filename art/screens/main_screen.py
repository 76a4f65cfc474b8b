"""The splash and the main screen: the title in every language, and the things on the table."""

from kit import *

# The third and fourth title pieces by language. In English, walking bugs and buttons spell the third.
TITLE_WORDS = (("虫虫", "花园"), ("INSECTES", "au jardin"), ("KÄFER", "im Garten"),
               ("BICHOS", "del jardín"), ("ЖУЧКИ", "в саду"), ("벌레", "정원"), ("むしの", "おにわ"),
               ("BEESTJES", "in de tuin"), ("حديقة", "الحشرات"), ("कीड़ों का", "बगीचा"), ("", "Garden"),
               ("", "Garden"))
# Scripts that reach far above and below the line are set smaller.
TALL_SCRIPTS = {8: 0.82, 9: 0.84}
NAME_SIZE = 95
NAME_JOIN_X = 652
# The widest that the last piece's lettering may be, so that its sprigs and flower stay in the picture.
GARDEN_WIDTH = 290


def sticker(*body):
    """Lettering lifted off the table by a white edge and a shadow."""
    return shadowed(haloed(*body, reach=6))


def name_piece(word, colour, home_x, side):
    """Half of the game's name, placed in its picture so that both halves meet when they rest at home."""
    return NAME_JOIN_X - home_x + side * (text_width(word, NAME_SIZE) / 2 + 2), headline(word, NAME_SIZE, colour)


def garden_word(word, size):
    """The last title piece, with leaves and a flower sprouting just clear of its ends."""
    end = min(GARDEN_WIDTH, text_width(word, size) + size / 5) / 2 + 4
    sprig = at(end, 30, frond(58, PINE, 0.55), turn=100) + at(end, 28, frond(66, width=0.55), turn=48)
    return (mirrored(sprig) + headline(word, size, LEAF, y=-4, fit=GARDEN_WIDTH)
            + at(-end - 28, 30, flower(21, PINK, 5)))


def drawer(colour, *contents):
    """An open drawer from above, with its knob at the left."""
    return shadowed(at(-86, 0, ball(11, SUN, line=3)), at(14, 0, board(176, 226, TOFFEE, 8)),
                    patterned(box_path(156, 196, 6, 18), colour.dark, at(-70, -110, felt(180, 220, colour)),
                              stroke("M-60 100V-98H100", INK, 16, 0.25), shadowed(*contents), line=2.5),
                    at(-72, 0, board(20, 238, TOFFEE, 6)))


def play_button():
    """A big sewing button with the play symbol; it spins, so it has no one-sided shadow."""
    return (glow(100, "#2a160c", opacity=1.0) + shape(scallop_path(93, 14), SUN, 4) + stitches(circle_path(78), RED, 3)
            + circle(68, RED, line=4) + highlight(68) + at(3, 0, shape(polygon_path(50, 3, 0.16), PAPER, 4), turn=90))


def splash():
    """A sunny garden under the game's name; it is shown dimmed, so everything is as bright as can be."""
    meadow = Colour("#eaffb8", "#b4ea72", "#7fcf58")
    flowers = (at(x, y, standing_flower(height, colour, smiling=True))
               for x, y, height, colour in ((90, 740, 300, PINK), (940, 745, 280, SKY), (190, 770, 190, ORANGE)))
    parade = (at(350, 610, side_bug(2, mood="laughing"), scale=2), at(560, 632, caterpillar(), scale=1.8),
              at(760, 622, snail(), scale=1.7))
    buttons = (at(232 + 80 * index, 430 + (index - 3.5) ** 2 * -2.2, sewing_button(index + 1, 31), turn=index * 17)
               for index in range(8))
    return (sky(1024, 768, "#a9e2ff", PAPER, 5, 2) + at(900, 105, sun(62)) + hills(1024, 530, 768, meadow, 26, 1)
            + hills(1024, 640, 768, meadow, 16, 5) + glow(480, PAPER, 512, 290, squash=0.4)
            + shadowed(headline("Marrowpine", 150, SUN, 512, 280), stitches("M190 392Q512 470 834 392", RED), *buttons,
                       *parade, *flowers, at(140, 130, butterfly(), scale=1.5, turn=-18), at(660, 110, bee(2), turn=50),
                       lift=5) + at(0, 772, grass_edge(1024, 64)))


picture("splash.png", 1024, 768, splash())

for language, (bug_word, garden) in enumerate(TITLE_WORDS):
    shrink = TALL_SCRIPTS.get(language, 1)
    offset, lettering = name_piece("Marrow", RED, 465, -1)
    sprite(f"MainScreen_Title1_{language}.png", 400, 140, sticker(at(offset, -8, lettering)))
    offset, lettering = name_piece("pine", SKY, 650, 1)
    sprite(f"MainScreen_Title2_{language}.png", 440, 140, sticker(at(offset, -13, lettering)))
    sprite(f"MainScreen_Title3_{language}.png", 440, 150,
           sticker(headline(bug_word, 118 * shrink, ORANGE, y=-6, fit=410)) if bug_word else "")
    sprite(f"MainScreen_Title4_{language}.png", 440, 150, sticker(garden_word(garden, 104 * shrink)))

sprite("MainScreen_Play.png", 200, 200, play_button())
sprite("MainScreen_Button1.png", 44, 44, shadowed(button(ORANGE, radius=20), lift=1))
sprite("MainScreen_Button2.png", 44, 44, shadowed(button(ORANGE, "flower", "ring", 2, SUN.mid, 20), lift=1))
sprite("MainScreen_Object1.png", 200, 130, shadowed(turned(-72, scaled(0.88, scissors(PLUM)))))
sprite("MainScreen_Object2.png", 140, 130, shadowed(at(-20, 12, pincushion(), scale=0.8)))
sprite("MainScreen_Object3.png", 200, 90, shadowed(scaled(0.9, tape(210))))
sprite("MainScreen_Object4.png", 140, 116, shadowed(at(-18, -4, spool(PINK), scale=0.85, turn=-22)))
sprite("MainScreen_Drower1.png", 200, 250, drawer(RED, at(-22, -44, spool(SUN), scale=0.72, turn=8),
                                                  at(-20, 46, spool(TEAL), scale=0.72, turn=-10)))
sprite("MainScreen_Drower2.png", 200, 250, drawer(TEAL, *(at(x, y, sewing_button(number, 24)) for number, x, y in (
    (1, -32, -64), (3, -24, -22), (4, -34, 22), (6, -28, 64), (7, 16, -48), (9, 18, 36)))))
sprite("MainScreen_Drower3.png", 200, 250, drawer(PLUM, at(-18, -54, yarn(LIME, 36)), at(-20, 30, thimble())))
