"""Match: a quilt slides over the sewing table, with two drawers of buttons open above a rag rug."""

from kit import *

LINING = Colour("#dcc3a0", "#bfa07a", "#8f7050")
GLASS = Colour("#d5e0d8", "#aebfb8", "#7f948f")

# White, for the game to tint. The first five are the shapes that the lamp names.
for number, outline in enumerate(("star", "triangle", "square", "diamond", "round", "flower", "heart", "hexagon"), 1):
    sprite(f"phase12_Buttons{number}.png", 92, 92, button(WHITE, outline))
# Lies on every button untinted, so that a black one is a button too.
sprite("phase12_Thread.png", 48, 48, circle(15.5, "none", line=2, ink=PAPER, opacity=.45),
       stroke("M-6-6 6 6M6-6-6 6", FELT.mid, 3.2), highlight(26, opacity=.55))


def rag_rug():
    """Braided rings of soft colours, of which the table hides the upper half."""
    rings = (PLUM, PINK, FELT, TEAL, SUN, PINK, SKY, FELT, TEAL)
    return "".join(ellipse(560 - 42 * ring, 250 - 24 * ring, mix(colour.mid, FELT.mid, .45), line=2, ink=colour.dark)
                   + stitches(f"M{42 * ring - 539} 0a{539 - 42 * ring} {238 - 24 * ring} 0 0 0 {1078 - 84 * ring} 0",
                              PAPER, 2.5)
                   for ring, colour in enumerate(rings))


picture("phase12_Bg_Ipad.png", 1024, 768,
        area(0, 0, 1024, 768, BARK.dark), at(0, 448, wood(1024, 320, TOFFEE, plank=64)), at(512, 505, rag_rug()),
        shadowed(stroke("M70 712C150 770 200 690 290 728S420 750 462 722", RED, 4), at(52, 700, yarn(RED, 40)),
                 at(515, 712, side_bug(1), scale=.8), at(968, 716, spool(SKY), turn=70, scale=.7),
                 at(850, 730, safety_pin(), turn=-12, scale=.6), lift=4),
        area(0, 470, 1024, 110, linear((0, INK, .55), (1, INK, 0))))

sprite("phase12_Drower.png", 430, 430, shadowed(
    box(420, 366, WOOD.matt, 0, -22, 8), patterned(box_path(396, 350, 6, 0, -26), LINING.mid,
                                                   area(-200, -205, 400, 360, fibres(LINING)),
                                                   area(-200, 0, 400, 46, linear((0, INK, .4), (1, INK, 0))), line=2.5),
    stitches("M-186-20V138H186V-20", FELT.mid, 2.5), box(424, 36, TEAL.matt, 0, 167, 10),
    stitches("M-190 167H-40M40 167H190", TEAL.light, 2.5), ball(19, BRASS, 0, 182), lift=4))

picture("phase12_Tableipad.png", 1040, 450,
        at(0, 290, wood(1040, 130, plank=0)), box(1080, 30, TOFFEE.matt, 520, 432, 0),
        area(0, 424, 1040, 15, SUN.light),
        stroke("".join(f"M{x} 425v{5 if x % 64 else 11}" for x in range(16, 1040, 16)), BARK, 1.6))


def patch(index):
    """One of the quilt's sixteen squares, each with its own print."""
    colour = (PINK, SUN, SKY, LIME, PLUM, ORANGE, TEAL, RED)[index * 3 % 8]
    pale = mix(colour.light, PAPER, .5)
    prints = (dot(5, PAPER, 16, 16), area(0, 0, 12, 32, PAPER, .6), at(16, 16, shape(heart_path(7), PAPER, 0)),
              area(0, 0, 16, 32, PAPER, .4) + area(0, 0, 32, 16, PAPER, .4), at(16, 16, shape(star_path(8), PAPER, 0)))
    return (area(0, 0, 128, 128, pale) + area(0, 0, 128, 128, tile(32, 32, prints[index % 5]))
            + stitches(box_path(112, 112, 8, 64, 64), colour.mid, 2.5) + stroke("M0 0V128H128", colour.mid, 1.5))


def hem():
    """The plain band on which the buttons are sewn, edged with lace."""
    lace = "".join(circle(17, PAPER, x, 130, 2) + dot(3.5, WOOD.dark, x, 138) for x in range(16, 2048, 32))
    return (lace + area(0, 0, 2048, 130, mix(FELT.mid, WOOD.light, .4)) + area(0, 0, 2048, 130, fibres(FELT))
            + tube("M-10 0H2058", RED.light, 7, 2) + stroke("M0 130H2048", WOOD.dark, 2)
            + stroke("M0 120H2048", RED.light, 3, dash="8 8"))


# Its middle lies at y 678, so the top 240 points are never seen. It joins itself sideways.
picture("phase12_Cloth.png", 2048, 700,
        *(at(128 * column, 260 + 128 * row, patch((column + 7 * row) % 16)) for row in range(3)
          for column in range(16)),
        at(0, 550, hem()))


def bulbs():
    """The lights round the lamp's frame."""
    places = ([(x, y) for x in range(-135, 136, 45) for y in (-56, 76)]
              + [(x, y) for x in (-173, 173) for y in (-18, 38)])
    return "".join(glow(15, SUN.light, x, y, .9) + circle(6.5, "#fffbe0", x, y, 2) for x, y in places)


# The word stands 10 below the centre.
sprite("phase12_Light.png", 396, 250,
       shadowed(at(-100, -92, caterpillar(1), scale=.7), at(112, -94, snail(), scale=.62, flip=True),
                shape("M-26 80H26L0 108Z", TEAL), box(378, 160, TEAL, 0, 10, 44), lift=4),
       box(316, 106, radial((0, GLASS.light), (1, GLASS.mid)), 0, 10, 26), bulbs())

sprite("phase12_Stitch.png", 108, 108,
       dot(46, PAPER, opacity=.8), stitches(circle_path(46), RED.mid, 4.5),
       tube("M-13-13 13 13M13-13-13 13", RED.mid, 5, 1.5), stroke("M13 13Q30 34 36 6", RED.mid, 3),
       at(38, -14, needle(66), turn=14))
