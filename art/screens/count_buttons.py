"""Count buttons: a counting mat on the playroom floor, and the friendly machine that sweeps it."""

from kit import *

MAT = Colour("#d5f0fa", "#b4dff0", "#74b4d4")
RUNNER = Colour("#ffe6ee", "#fbd0de", "#e59ab4")
TRAY_ROWS = (193, 308, 438, 553)


def tray():
    """Twenty stitched places, each with its faint number."""
    places = [(90 + 120 * column, y) for y in TRAY_ROWS for column in range(5)]
    return "".join(dot(42, MAT.light, x, y) + stitches(circle_path(42, x, y), MAT.dark, 2.5)
                   + faded(.45, text(str(number), 36, MAT.dark, x, y, line=0))
                   for number, (x, y) in enumerate(places, 1))


def bead_rod(y, count, colour):
    """A rod of the abacus."""
    return tube(f"M-84 {y}H84", STEEL.light, 3, 1.5) + "".join(
        ball(11, colour, -68 + 21 * bead, y, 2.5) for bead in range(count))


def abacus():
    """A toy abacus that shows one, two, three."""
    return (bead_rod(-26, 1, RED) + bead_rod(0, 2, SUN) + bead_rod(26, 3, LEAF)
            + tube(box_path(176, 96, 10), TOFFEE.mid, 9, 2.5))


picture("bg-ipad_phase7.jpg", 1024, 768,
        wood(1024, 768, plank=96),
        shadowed(at(349, 386, panel(672, 520, MAT, thread=PAPER, corner=36)),
                 at(870, 368, panel(132, 524, RUNNER, thread=PAPER)), lift=5),
        tray(),
        shadowed(stroke("M420 716C500 660 540 770 640 720S720 690 742 706", PLUM, 4), at(392, 712, yarn(PLUM, 38)),
                 at(830, 708, abacus(), turn=-6), at(450, 54, tape(240, SUN), turn=3, scale=.8),
                 at(620, 56, spool(RED), turn=74, scale=.7), at(746, 420, pin(TEAL, 90), turn=18),
                 at(742, 250, thimble(), turn=-14, scale=.7), at(1034, 776, fronds(150), turn=-45),
                 at(986, 400, safety_pin(), turn=80, scale=.6), at(110, 716, scissors(TEAL), turn=78, scale=.62),
                 lift=4),
        vignette(1024, 768))

# Lies under a button that has been counted into the tray, so that the counted ones stand apart from the heap.
sprite("phase7_Tray_Cup.png", 112, 112, shadowed(
    circle(47, SUN.matt, line=3), stitches(circle_path(41), PAPER, 2.5), circle(35, SUN.light, line=2), lift=3))

sprite("phase7_Answer_Back.png", 92, 82, panel(86, 76, PLUM, corner=20))

for frame in range(1, 5):
    sprite(f"phase7_bug_{frame}.png", 160, 160,
           shadowed(at(0, 0, ladybird(frame, mood="surprised" if frame == 1 else "happy"), turn=90, scale=1.4)))


def hose(d, width):
    """Ribbed tubing."""
    return (tube(d, SUN.mid, width, 4) + stroke(d, SUN.dark, width, .6, dash=f"0 {width + 9}")
            + stroke(d, SUN.light, width / 4, .7))


def nozzle():
    """A flared mouth that opens upwards at the origin."""
    return shape("M-30 84Q-34 30-70 6H70Q34 30 30 84Z", RED) + box(72, 16, BRASS.barrel, 0, 88, 6) + ellipse(
        72, 17, RED.light) + ellipse(58, 10, NIGHT.dark, line=0)


sprite("phase7_Vaccume.png", 170, 440, shadowed(hose("M0-100V240", 52), at(0, -194, nozzle())))

BODY = "M-190 200V-70Q-190-226-30-226H120Q270-226 270-70V200Z"
sprite("phase7_Machine.png", 760, 570, shadowed(
    box(54, 70, STEEL.barrel, 70, -236, 6), box(80, 20, RED.matt, 70, -268, 8),
    hose("M-170 40C-290 20-300 70-296 160", 50), at(-296, 256, nozzle(), turn=180),
    patterned(BODY, TEAL, area(-200, 168, 480, 14, SUN.mid), stroke("M-156-60Q-156-170-80-192", PAPER, 12, .5), line=5),
    stitches("M-168 150V-70Q-168-204-30-204H120Q248-204 248-70V150", TEAL.light, 4),
    box(480, 84, RED.matt, 44, 238, 34, 5), lift=5),
       face(104, -36, 76, "laughing", look=(-1, 0)))

# The cogs are great buttons.
for number, (colour, radius) in enumerate(((ORANGE, 66), (PINK, 60), (LIME, 72), (PLUM, 84)), 1):
    sprite(f"phase7_Cog{number}.png", 2 * radius + 16, 2 * radius + 16, button(colour, "cog", "dots", 4, PAPER, radius))
sprite("phase7_Cog_2_top.png", 130, 50, tube("M-26 5 44-6", STEEL.light, 11), ball(14, BRASS, -26, 5),
       ball(15, RED, 46, -6))

sprite("phase7_Mete_Back.png", 180, 180, ball(84, BRASS), circle(70, FELT.light, line=3),
       *(at(-2, 63, stroke("M0-96V-112", colour, 11), turn=turn) for turn, colour in zip(
           range(-21, 22, 7), (LEAF, LEAF, LIME, SUN, ORANGE, RED, RED))))
sprite("phase7_Mter_Glass.png", 180, 180, circle(69, radial((.7, PAPER, 0), (1, SKY.light, .5)), line=0), highlight(76))
sprite("phase7_FOrk.png", 20, 104, shape("M-6 50 0-48 6 50Z", NIGHT.mid, 2.5))
sprite("phase7_meter_part.png", 180, 180, shape("M-60 36Q0 14 60 36A70 70 0 0 1-60 36Z", RED.matt, 3),
       ball(10, BRASS, -2, 48))

sprite("phase7_Off.png", 84, 84, ball(23, STEEL))
sprite("phase7_On.png", 84, 84, glow(42, SUN.light), ball(23, SUN), sparkle(12, PAPER))
