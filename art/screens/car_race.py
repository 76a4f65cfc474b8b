"""Car race: toy cars on a felt road with stitched lanes, from kerb to kerb across the window."""

from kit import *

TARMAC = Colour("#a3a9c4", "#858cab", "#5f6688")
GLASS = Colour("#effaff", "#b8e4fb", "#6fb4e0")


# The car's wheels reach 70 past its centre, which stops 98 from either side: the road is as wide as that.
KERB = 22
LANES = [KERB + (1024 - 2 * KERB) * (0.5 + lane) / 4 for lane in range(4)]


def kerb(height):
    """The left edge of the road: a red and white kerb at the rim of the window."""
    return ("".join(area(0, y, KERB, 64, (RED.mid, PAPER)[y // 64 % 2]) for y in range(0, height, 64))
            + stroke(f"M{KERB} 0V{height}", INK, 3))


def road(height):
    """A stretch that joins itself, whatever its length."""
    dashes = "".join(box(14, 76, PAPER, x, y, 7, 0, opacity=.85) for x in (267, 512, 757)
                     for y in range(64, height, 128))
    return (felt(1024, height, TARMAC) + dashes
            + stroke(f"M{KERB + 18} 0V{height}M{1006 - KERB} 0V{height}", SUN.light, 4, dash="18 14")
            + kerb(height) + at(1024, 0, kerb(height), flip=True))


def markings():
    """What is sewn onto the road: patches, arrows, button drains, and the chequered line that earns a star."""
    arrow = shape("M0-56 36-8H14V56H-14V-8H-36Z", PAPER, 0, opacity=.4)
    patch = box(92, 76, TARMAC.dark, corner=10, line=0, opacity=.5) + stitches(box_path(78, 62, 6), TARMAC.light, 2.5)
    square = (1024 - 2 * KERB) / 27
    line = "".join(area(KERB + square * column, 30 + 36 * row, square + .1, 36, (PAPER, NIGHT.mid)[(column + row) % 2],
                        .85) for column in range(27) for row in range(2))
    return (line + "".join(at(LANES[lane], y, arrow) for lane, y in ((0, 420), (2, 420), (1, 1180), (3, 1180)))
            + "".join(at(x, y, patch, turn=turn) for x, y, turn in ((820, 300, 12), (200, 860, -9), (610, 1400, 20)))
            + "".join(at(LANES[lane], y, faded(.7, button(STEEL, pattern="ring", radius=34)))
                      for lane, y in ((1, 640), (3, 900), (0, 1330)))
            + faded(.5, "".join(at(x, y, bloom, turn=turn) for x, y, bloom, turn in (
                (150, 1040, flower(24, PINK), 10), (878, 590, daisy(20), 0),
                (640, 1010, flower(21, SUN, heart=ORANGE), 30), (395, 240, clover(20), -20),
                (880, 1460, flower(20, PLUM), 0)))))


picture("phase18_Repeat_Ipad.jpg", 1024, 1536, road(1536), markings())
# Shows through the hairline between two stretches.
picture("phase18_Repeat_Ipad copy.jpg", 1024, 768, road(768))


def car(colour, driver, half_width, livery=""):
    """An open toy car from above, facing up, with a bug at the wheel."""
    w = half_width
    body = f"M{-w} -70Q{-w} -114 0 -114T{w} -70V84Q{w} 112 {w - 26} 112H{26 - w}Q{-w} 112 {-w} 84Z"
    return shadowed(
        mirrored(*(box(22, 46, NIGHT, w + 1, y, 8) for y in (-58, 66))), patterned(body, colour, livery, line=4),
        mirrored(ellipse(12, 9, SUN.light, w - 24, -98, 2.5), box(18, 8, RED.light, w - 24, 104, 3, 2)),
        box(2 * w - 22, 96, NIGHT.mid, 0, 22, 22), box(2 * w - 34, 24, FELT, 0, 56, 10, 2.5),
        shape(f"M{14 - w}-22Q0-36 {w - 14}-22L{w - 8}-46Q0-64 {8 - w}-46Z", GLASS, 3),
        at(0, 22, driver, scale=w / 66), stroke(f"M{14 - w}-72Q{16 - w}-84 {26 - w}-86", PAPER, 4, .6), lift=3)


sprite("phase18_Car_Main.png", 152, 240,
       car(RED, ladybird(1, SUN), 58, area(-15, -120, 30, 240, PAPER) + at(0, -82, star(17)) + at(0, 90, star(13))))
sprite("phase18_Car_Green.png", 132, 240,
       car(LEAF, beetle(1), 49, area(-22, -120, 12, 240, SUN.mid) + area(10, -120, 12, 240, SUN.mid)))
sprite("phase18_Car_pink.png", 132, 240,
       car(PINK, bee(1), 49, area(-60, -120, 120, 240, tile(30, 30, dot(6, PAPER, 15, 15)))))
sprite("phase18_Light_on.png", 260, 330,
       mirrored(shape("M24 165-14-165H128L44 165Z", linear((0, SUN.light, 0), (1, SUN.light, .6)), 0)))

BOLT = "M6-20-12 4H-1L-6 20 12-5H1Z"


def battery(width, height, inside):
    """A battery lying on its side, with its cap to the right."""
    return (box(16, height * .45, STEEL, width / 2 + 3, 0, 4)
            + patterned(box_path(width, height, 14), LEAF, inside, line=4))


sprite("phase18_Battery.png", 156, 96, glow(76, SUN.light, opacity=.8, squash=.62),
       shadowed(at(-4, 0, battery(122, 62, area(18, -40, 60, 80, SUN.mid)), at(39, 0, shape(BOLT, PAPER, 2.5)),
                   face(29, -20, -1))))

sprite("phase18_pumpkin.png", 136, 130, shadowed(
    tube("M0-38Q-2-54 12-56", PINE.mid, 9, 3), mirrored(ellipse(32, 44, ORANGE, 28, 6)), ellipse(34, 48, ORANGE, 0, 6),
    face(42, 0, 6, "surprised")))
shape_body("ston.plist", "phase18_pumpkin", circles=[(54, 0, 4)], density=20, friction=.2, restitution=.2, group=1)

# The bars stand from 83 left to 113 right of the centre, and 7 below it. The car's tail ends 19 above the centre,
# so the gauge keeps to the lower part of its picture.
sprite("phase18_batteryPanal.png", 310, 96,
       shadowed(at(-4, 9, battery(280, 52, area(-150, -40, 300, 80, TEAL.matt)))),
       box(236, 40, NIGHT.dark, 15, 7, 8, 2.5),
       at(-121, 8, scaled(.85, shape(BOLT, SUN.mid, 2.5))))
for name, colour in (("Red", RED), ("Orange", ORANGE), ("Green", LIME)):
    sprite(f"phase18_{name}.png", 26, 34, box(22, 30, colour, corner=6, line=0))


def slide(length):
    """An upright slide with an arrow at either end."""
    arrows = around(2, shape(points_path([(0, -length / 2 + 10), (15, -length / 2 + 28), (-15, -length / 2 + 28)], .15),
                             PAPER, 2))
    return box(88, length, TEAL.matt, corner=32) + box(18, length - 64, NIGHT.dark, corner=9, line=2) + arrows


sprite("phase18_Down_rightLeft.png", 140, 104, shadowed(turned(90, slide(128))))
sprite("phase18_Back_upDown.png", 104, 190, shadowed(slide(176)))
sprite("phase18_Cursor_rightLeft.png", 84, 84, shadowed(button(SUN, "cog", radius=33)))

sprite("phase18_plane.png", 380, 360, shadowed(
    box(64, 300, SUN.matt, 36, 0, 30, 4), *(at(36, y, star(20, RED)) for y in (-108, 108)),
    box(38, 124, SUN.matt, -122, 0, 18, 4), shape("M-150 0Q-60-40 70-40 132-40 132 0T70 40Q-60 40-150 0Z", SKY, 4),
    ellipse(40, 28, NIGHT.mid, 20, 0), at(20, 0, ant(1), turn=90, scale=.7),
    ellipse(8, 70, PAPER, 144, 0, 2, opacity=.7), ball(13, RED, 140, 0), lift=12))
