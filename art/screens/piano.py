"""Piano: a toy piano with rainbow keys gives an evening concert to the garden's bugs."""

from kit import *

IVORY = Colour("#ffffff", "#fff8ea", "#e6d5b8")
CASE = Colour("#c79bff", "#8a55d4", "#57309c")
DUSK = Colour("#5a9a78", "#3f7d62", "#265843")
KEY_COLOURS = (RED, ORANGE, SUN, LEAF, TEAL, SKY, PLUM, PINK)


def key(colour, pressed):
    """An ivory key with a face, tipped with its colour. A pressed one lights up, sinks and sings."""
    drop = 12 if pressed else 0
    edge = box_path(106, 390 + drop, 18, 0, -14 + drop / 2)
    body = linear((0, colour.mid), (.45, colour.light), (1, colour.light)) if pressed else linear(
        (0, IVORY.dark), (.14, IVORY.mid), (1, IVORY.light))
    return (box(106, 80, colour.dark, 0, 157, 18)
            + patterned(edge, body, shape(f"M-60 {58 + drop}Q0 {36 + drop} 60 {58 + drop}V220H-60Z", colour.matt, 2.5),
                        stitches(f"M-60 {68 + drop}Q0 {46 + drop} 60 {68 + drop}", PAPER, 2.5))
            + stroke("M-38-160V-110", PAPER, 6, .8) + face(38, 0, -22 + drop, "laughing" if pressed else "happy")
            + (at(0, -122, symbol("note", PAPER), scale=1.3) if pressed else at(0, -122, button(colour, radius=15))))


for number, colour in enumerate(KEY_COLOURS, 1):
    for state in (1, 2):
        sprite(f"Phase9_Key_{number}_{state}.png", 112, 400, key(colour, state == 2))


def leg(x):
    """A cotton reel that carries the piano."""
    return at(x, 626, spool(SUN), scale=1.05)


def audience():
    """The bugs that have come to listen, and the notes that drift down to them."""
    notes = "".join(at(x, y, symbol("note", tone), turn=turn, scale=.8) for x, y, tone, turn in (
        (250, 618, SUN.light, -14), (430, 626, PINK.light, 10), (606, 616, SKY.light, -8), (770, 628, SUN.light, 14)))
    return notes + shadowed(
        at(60, 768, mushroom(92)), at(215, 712, snail()), at(360, 716, side_bug(1, mood="laughing")),
        at(512, 760, standing_flower(96, PINK, smiling=True)), at(650, 716, caterpillar(2), flip=True),
        at(800, 712, grasshopper(1), flip=True), at(968, 770, mushroom(80, PLUM)), lift=4)


picture("Phase9_Bg.jpg", 1024, 768,
        lawn(1024, 768, DUSK), glow(420, SUN.light, 512, 720, .55, .36),
        scatter(1024, 200, 26, lambda chance: at(0, 570, glow(chance.uniform(7, 13), SUN.light, opacity=.9)), seed=9),
        ground_shadow(70, 130, 676), ground_shadow(70, 894, 676), leg(130), leg(894),
        shadowed(box(1008, 620, CASE.matt, 512, 276, 38, 4), lift=8),
        box(966, 440, NIGHT.dark, 515, 322, 20), stitches("M44 564H980", CASE.light),
        *(at(x, 564, star(13)) for x in range(160, 900, 176)),
        audience(), at(0, 772, grass_edge(1024, 30, PINE)), vignette(1024, 768, NAVY.dark, .3))


def staff():
    """Five golden lines with a few buttons for notes."""
    lines = stroke("".join(f"M-30 {y}Q30 {y - 12} 90 {y}" for y in range(-28, 29, 14)), SUN.light, 2, .8)
    return lines + "".join(stroke(f"M{x + 9} {y}v-32", SUN.light, 3) + at(x, y, button(colour, holes=2, radius=10))
                           for x, y, colour in ((-6, 16, RED), (28, 2, SUN), (62, -6, SKY)))


sprite("phase9_bg_upar_panel_ipad.png", 1024, 128,
       box(1008, 170, CASE.matt, 0, -25, 22, 4), box(980, 9, RED.mid, 0, 57, 4, 2.5),
       stitches("M-480 44H480", CASE.light, 2.5), at(-20, -4, staff()))

# The letter and the words stand 5 above the centre.
sprite("Phase9_Light_Off.png", 116, 116,
       shadowed(at(0, -5, shape(scallop_path(50, 12), SUN), ball(38, NAVY))))


def ear():
    """An ear that sound waves reach."""
    return (shape("M-14-8C-14-34 24-34 22-6 21 8 10 10 8 20 5 32-12 30-12 16Z", SKIN, 3)
            + stroke("M-5-8C-4-21 13-20 12-7 11-1 2 0 2 8", SKIN.dark, 3.5)
            + stroke("M-23-12Q-29 0-23 12M-32-19Q-41 0-32 19", PAPER, 3.5))


def word_panel(colour, sign):
    """A plaque with room for a word 106 wide at the centre, inside its stitching, and a sign at its right for those
    who cannot read. Its left end stops short of the star counter."""
    return at(35, -5, panel(206, 76, colour, corner=22), at(63, 0, sign))


sprite("Phase9_Listen_Panel.png", 300, 110, word_panel(SKY, at(6, 0, ear(), scale=.88)))
sprite("Phase9_Turn_Panel.png", 300, 110, word_panel(LEAF, at(0, 2, hand(), scale=.48)))
