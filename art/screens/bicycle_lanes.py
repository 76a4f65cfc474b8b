"""The bicycle game: a sandy track of three lanes through the garden, a ladybird rider and what lies in its way."""

from kit import *
from screens.minigame_shell import help_hand, help_page, help_trail

SAND = Colour("#f6e2b6", "#ecd09a", "#cfa868")
TRACK_TOP, LANE_HEIGHT = 102, 147
TRACK_BOTTOM = TRACK_TOP + 3 * LANE_HEIGHT
HUBS = ((32, 50), (-36, 50))


def grit(chance):
    """A speck or a small pebble of the track."""
    size = chance.uniform(1.5, 4.5)
    return ellipse(size * 1.7, size, chance.choice((SAND.dark, SAND.light, PAPER)), line=0, opacity=0.5)


def fallen_leaf(chance):
    """A small pale leaf lying on the track."""
    tone = mix(chance.choice((LEAF, ORANGE, PINK)).mid, SAND.mid, 0.5)
    return turned(chance.uniform(-40, 40), shape("M-13 0Q0-12 13 0Q0 12-13 0Z", tone, 0),
                  stroke("M-17 0H7", SAND.dark, 1.5))


def track(width, top, lane_height):
    """Three lanes with worn ruts, divided by stitches that meet their mirror image at either end."""
    lane = linear(SAND.mid, (0.55, SAND.light), SAND.mid)
    tops = [top + index * lane_height for index in range(3)]
    lanes = "".join(area(0, y, width, lane_height + 1, lane) for y in tops)
    ruts = "".join(stroke(wave_path(-20, width + 20, y + lane_height * share, 2, 256), SAND.dark, 7, 0.16)
                   for y in tops for share in (0.7, 0.82))
    seams = "".join(stroke(f"M32 {y + drop}H{width}", tone, 9, 1, "64 64")
                    for y in tops[1:] for tone, drop in ((SAND.dark, 3), (PAPER, 0)))
    leaves = at(40, top + 20, scatter(width - 80, 3 * lane_height - 40, width // 60, fallen_leaf, 9))
    shade = area(0, top, width, 30, linear((0, BARK.dark, 0.3), (1, BARK.dark, 0)))
    specks = at(0, top, scatter(width, 3 * lane_height, width // 5, grit, 4))
    return lanes + ruts + specks + leaves + seams + shade


def road():
    """One length of the road; every other one is mirrored, so nothing but its ends has to match."""
    fence = area(0, 48, 1024, 12, WOOD.dark) + "".join(
        at(x, 92, shape("M-17 0V-56L0-74 17-56V0Z", FELT.matt, 2.5)) for x in range(32, 1024, 64))
    hedge = at(120, 104, bush(150)) + at(560, 104, bush(130, PINE)) + at(880, 104, bush(170))
    blooms = "".join(at(x, 104, standing_flower(height, colour)) for x, height, colour in
                     ((250, 74, PINK), (310, 58, SUN), (430, 70, PLUM), (690, 72, RED), (745, 56, SKY)))
    kerb = "".join(at(x, TRACK_BOTTOM + 6, stone(31, 13, STONE, x)) for x in range(32, 1024, 64))
    verge = (at(90, 762, fronds(110, seed=3)) + at(330, 716, mushroom(70)) + at(378, 728, mushroom(44, ORANGE))
             + at(520, 756, standing_flower(120, SUN, smiling=True)) + at(690, 764, fronds(96, seed=6))
             + at(930, 746, standing_flower(90, PINK))
             + "".join(at(x, y, daisy(15)) for x, y in ((60, 612), (240, 730), (440, 620), (640, 640), (810, 722)))
             + "".join(at(x, y, grass_tuft(38, seed=x)) for x, y in ((200, 640), (590, 700), (760, 630), (960, 620))))
    return (sky(1024, TRACK_TOP, clouds=0) + at(0, 512, lawn(1024, 256)) + fence + area(0, 84, 1024, 20, LEAF.mid)
            + track(1024, TRACK_TOP, LANE_HEIGHT) + shadowed(hedge, blooms, kerb, verge, lift=3))


def tyre():
    """A spoked wheel, 80 across, with a button for its hub; the frame shows through it."""
    return (around(10, stroke("M0 0V32", STEEL.dark, 1.8)) + tube(circle_path(34), NIGHT.light, 6, 2.5)
            + circle(28, "none", line=2.5, ink=PAPER) + ball(5, RED, 0, -19, 1.5) + button(SUN, radius=11))


def rider():
    """A ladybird in a helmet on a bicycle without wheels; it crouches to stay clear of the strip in the top lane."""
    frame = (tube("M-36 50-20 20H26L-3 50ZM-20 14-3 50M32 50 26 20l22 2", SKY.mid, 6, 2.5)
             + box(28, 9, BARK, -22, 14, 4, 2.5))
    scarf = shape("M8-16Q-20-52-44-44T-70-52L-62-40-70-30Q-52-26-40-32T4-4Z", SUN, 3)
    spots = "".join(dot(r, INK, x, y) for r, x, y in ((6, -18, -6), (6.5, 0, -15), (5.5, 17, -5), (4.5, -2, 3)))
    shell = at(-18, -8, ellipse(29, 13, NIGHT, 3, 11, 3),
               patterned("M-33 11C-35-34 33-34 33 11Q0 17-33 11Z", RED, spots, highlight(26)), turn=-10)
    limbs = tube("M-14 8 5 22-2 38M6 4 24 18 47 21", NIGHT.mid, 4.5, 2) + ellipse(10, 6, RED, 2, 40, 2.5)
    feelers = stroke("M-6-26Q-10-38-19-38M8-26Q12-38 21-37", INK, 3) + mirrored(ball(4.5, SUN, 20, -38, 2))
    helmet = patterned("M-26-9C-26-36 24-36 25-14L33-11Q4-19-26-9Z", TEAL, stroke("M-8-34-12-10M6-34V-12", PAPER, 4),
                       line=3)
    head = at(34, -9, feelers, circle(24, SKIN, line=3), face(20, 3, 3, "laughing", (1, 0)), at(0, -3, helmet))
    return ground_shadow(72, -2, 80) + frame + at(6, 10, scarf) + shell + limbs + head


def cone():
    """A traffic cone."""
    bands = area(-40, -18, 80, 14, PAPER) + area(-40, 10, 80, 14, PAPER)
    return patterned("M-32 40-8-44Q0-51 8-44L32 40Z", ORANGE.barrel, bands) + box(92, 13, ORANGE, 0, 42, 5)


def barrier():
    """A striped plank on two legs."""
    stripes = "".join(stroke(f"M{x} 4l34-50", RED.mid, 14) for x in range(-76, 60, 34))
    return (mirrored(tube("M32-30 40 44", TOFFEE.mid, 9, 3)) + box(82, 12, WOOD, 0, 18, 4, 3)
            + patterned(box_path(106, 36, 8, 0, -22), FELT, stripes))


def pot():
    """A flower pot with a sleepy face."""
    return (at(0, -8, fronds(44, 5, 130)) + shape("M-33 0H33L25 47H-25Z", TOFFEE.barrel)
            + box(78, 18, TOFFEE, 0, -3, 5) + face(20, 0, 24, "asleep"))


def watch():
    """A pocket watch in a glow."""
    dial = circle(27, PAPER, line=2.5) + around(12, stroke("M0-23V-19", NAVY.mid, 2.4))
    return (glow(58, PAPER, opacity=0.9) + circle(8, "none", 0, -43, 4) + box(16, 10, BRASS, 0, -35, 3, 2.5)
            + at(0, 5, ball(37, SUN), dial, stroke("M0-17V0L11 7", INK, 4), dot(4, RED.mid))
            + sparkle(11, PAPER, 42, -30) + sparkle(8, PAPER, -44, 32))


def arrow():
    """A green arrow with streaks behind it."""
    outline = points_path([(-32, -17), (4, -17), (4, -40), (54, 0), (4, 40), (4, 17), (-32, 17)], 0.12)
    return (glow(58, PAPER, opacity=0.9) + tube("M-53-11h10M-56 1h13M-53 13h10", SUN.mid, 4, 2) + shape(outline, LEAF)
            + stroke("M-20-8-11 0-20 8M-3-8 6 0-3 8M14-8 23 0 14 8", PAPER, 4.5))


def help_scene():
    """The rider swerves round a cone towards a watch and an arrow, as a finger presses the button."""
    bicycle = rider() + "".join(at(x, y, tyre(), scale=0.8) for x, y in HUBS)
    return (lawn(641, 438) + track(641, 20, 96) + help_trail("M170 250C240 250 220 165 300 165H480")
            + at(100, 222, bicycle, scale=0.9) + at(320, 255, cone(), scale=0.8) + at(380, 162, watch(), scale=0.85)
            + at(545, 164, arrow(), scale=0.85) + at(480, 66, barrier(), scale=0.75)
            + shadowed(at(110, 370, disc(SKY, "up", 46)), at(531, 370, disc(PLUM, "down", 46)))
            + help_hand(134, 372, 0.65))


picture("Bicycle_bg.jpg", 1024, 768, road())
# The rider and any object are together wider than a boost moves them between two hit tests.
sprite("Character (2).png", 150, 200, rider())
sprite("Bicycle_Tyre_Both.png", 82, 82, tyre())
for kind, hurdle in enumerate((cone(), barrier(), pot(), scaled(0.95, spool(PLUM))), 1):
    sprite(f"L10_Hurdle_{kind}.png", 120, 116, shadowed(hurdle))
sprite("L10_Watch.png", 120, 120, watch())
sprite("L10_aRROW.png", 120, 120, arrow())
sprite("L10_Up.png", 140, 128, shadowed(disc(SKY, "up", 56)))
sprite("L10_Down.png", 140, 128, shadowed(disc(PLUM, "down", 56)))
help_page("Minigame_Hint_Bycicle.png", help_scene())
