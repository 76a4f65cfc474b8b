"""Float the bubble: the sky between two beanstalks, the bubble and its butterfly, the insects and the countdown."""

import math
import random

from kit import *

WIDTH, HEIGHT = 1024, 2048
# Strips overlap by up to this much at either end, so there the stalks run straight, and nothing may lie across an
# end or across the edge of an overlap. Small things fit between the two, at these heights.
JOINT = 210
BETWEEN_JOINTS = (95, 1945)
HAZE = Colour("#ffffff", "#b5e6d2", "#86c9b8")


def stalk_offset(y, phase):
    """How far one of two twining stems stands from the stalk's axis."""
    share = min(1, max(0, (y - JOINT) / (HEIGHT - 2 * JOINT)))
    eased = share - math.sin(math.tau * share) / math.tau * 0.5
    return 17 * math.cos(math.tau * 4 * eased + phase)


def beanstalk(seed):
    """Two stems up the left edge, with leaves, tendrils, blossoms and whoever lives on them."""
    chance = random.Random(seed)
    heights = range(-16, HEIGHT + 17, 8)
    stems = [tube("M" + "L".join(f"{34 + stalk_offset(y, phase):.1f} {y}" for y in heights), colour, 20)
             for phase, colour in ((0, PINE), (math.pi, LEAF))]
    tendril = tube("M0 0C40 6 84-6 88-38 90-66 50-68 50-44 50-30 68-30 68-42", LEAF, 4, 2)
    leaves, blossoms = [], []
    for index, y in enumerate(range(JOINT + 100, HEIGHT - JOINT - 60, 118)):
        leaves += [at(36, y, frond(chance.uniform(105, 150), (LEAF, PINE, LIME)[index % 3], 0.62),
                      turn=chance.uniform(62, 88)), at(30, y + 30, frond(80, PINE, 0.6), turn=-50)]
        if index % 4 == 1:
            leaves.append(at(44, y + 70, tendril))
        if index % 3 == 0:
            colour = chance.choice((PINK, SUN, PLUM, FELT))
            blossoms.append(at(52, y + 20, flower(chance.uniform(32, 42), colour, 6, smiling=index % 2 == 0)))
    for y in BETWEEN_JOINTS:
        leaves += [at(36, y + 20, frond(chance.uniform(110, 135), LEAF, 0.6), turn=76),
                   at(30, y + 30, frond(70, PINE, 0.6), turn=-60)]
        blossoms.append(at(40, y + 34, daisy(24)))
    lodger = at(38, 118 * chance.choice((2, 5, 8)) + JOINT + 90, ladybird(), scale=0.6)
    return "".join(leaves + stems + blossoms) + lodger


def rainbow():
    """A pale rainbow between two clouds."""
    bands = (stroke(f"M{-radius} 0A{radius} {radius} 0 0 1 {radius} 0", colour, 17)
             for radius, colour in zip(range(250, 0, -16), (RED, ORANGE, SUN, LEAF, SKY, PLUM)))
    return faded(0.42, *bands) + at(-205, 0, cloud(230)) + at(205, 4, cloud(210), flip=True)


def balloon():
    """A hot-air balloon far away."""
    envelope = "M-14 52C-70 0-58-62 0-62S70 0 14 52Z"
    stripes = shape("M-6 52C-34 0-28-62 0-62S34 0 6 52Z", FELT.mid, 0) + ellipse(8, 58, PINK.mid, y=-5, line=0)
    return faded(0.6, stroke("M-12 52-8 70M12 52 8 70", BARK, 2), box(22, 16, TOFFEE, y=76, corner=4, line=0),
                 patterned(envelope, PINK, stripes, line=0))


def sky_strip(seed, *sights):
    """One tall piece of the sky, which joins any other."""
    def puff(chance):
        width, opacity = chance.uniform(110, 250), round(chance.uniform(0.5, 0.9), 2)
        return at(0, 0, cloud(width, opacity), flip=chance.random() < 0.5)

    def mote(chance):
        return sparkle(chance.uniform(4, 9), PAPER)

    air = linear("#58b7f2", "#8fd5fa", "#b4e6fd", "#8fd5fa", "#58b7f2", across=True)
    wisps = (at(300 + (seed * 130 + y) % 420, y, cloud(170, 0.75)) for y in BETWEEN_JOINTS)
    band = HEIGHT - 2 * JOINT - 160
    return (area(0, 0, WIDTH, HEIGHT, air)
            + at(0, JOINT + 90, scatter(WIDTH, band, 12, puff, seed),
                 faded(0.7, scatter(WIDTH, band, 28, mote, seed + 1)))
            + "".join((*wisps, *sights)) + beanstalk(seed) + at(WIDTH, 0, beanstalk(seed + 7), flip=True))


def meadow():
    """The garden that the bubble sets out from, 300 high."""
    far = "".join(at(x, y, silhouette(tree(tall), colour=HAZE.dark)) for x, y, tall in ((250, 176, 110), (330, 180, 84),
                                                                                       (740, 170, 104)))
    flowers = (at(x, 296, standing_flower(tall, colour, smiling=tall > 140), turn=turn)
               for x, tall, colour, turn in ((150, 190, PINK, 4), (228, 128, SUN, 9), (808, 132, PLUM, -8),
                                             (884, 186, ORANGE, -4)))
    daisies = (at(x, y, daisy(13)) for x, y in ((380, 246), (470, 262), (575, 240), (650, 258)))
    return (far + hills(WIDTH, 140, 300, HAZE, 22, 2) + hills(WIDTH, 190, 300, LIME, 16, 5)
            + hills(WIDTH, 232, 300, LEAF, 10, 1)
            + at(30, 300, bush(230, PINE, RED)) + at(996, 300, bush(230, PINE, SUN))
            + "".join(flowers) + "".join(daisies) + at(716, 288, mushroom(70)) + at(310, 256, snail(), scale=0.8)
            + at(0, 302, grass_edge(WIDTH, 44)))


def bubble():
    """A soap bubble with a rim of rainbow colours."""
    film = radial((0, PAPER, 0.22), (0.7, "#e9f9ff", 0.3), (0.9, "#e2c8ff", 0.6), (1, PAPER, 0.9))
    sheen = (turned(angle, stroke("M-29-51A59 59 0 0 1 29-51", colour, 6, 0.55))
             for angle, colour in ((60, SUN), (118, PINK), (176, PLUM), (234, TEAL)))
    return (circle(67, film, line=3.5, ink=SKY.dark) + "".join(sheen) + circle(64, "none", line=2, ink=PAPER)
            + highlight(68, opacity=0.95) + dot(4, PAPER, -11, -53))


def beat(frame, frames):
    """The kit's frame that stands at the same point of the wing beat."""
    return 1 + (frame - 1) * len(FRAMES) / frames


def on_the_wing(creature, colour):
    """A beetle with its flying wings spread from under its shell."""
    def draw(frame):
        wing = shape("M0 0C14-22 48-22 48-4 46 12 16 12 0 0Z", "#e6f7ff", 2.2, "#4f84ad", 0.9)
        swing = 20 * math.sin(math.tau * (frame - 1) / len(FRAMES))
        wings = mirrored(at(2, 2, wing, turn=swing), at(2, 10, wing, turn=32 + swing, scale=0.85))
        return wings + scaled(0.92, creature(1, colour))

    return draw


def tablet():
    """Two hands that hold a tablet, over an arrow that rocks both ways. The screen's centre is 45 above the origin."""
    screen = box_path(330, 214, 10)
    view = at(-165, -107, sky(330, 214, clouds=0), at(52, 46, cloud(80)), at(280, 70, cloud(64)),
              hills(330, 190, 214, LEAF, 8))
    palm = shape("M176-30C214-54 246-20 250 30L266 96 206 118C190 90 172 70 176-30Z", SKIN)
    thumb = shape("M226 62C196 60 186 34 168 12 154-8 176-22 192-6 204 6 216 12 228 16", SKIN)
    cuff = at(238, 112, box(78, 30, PLUM, corner=10), turn=-20)
    arrow = "M0 164Q60 164 112 140"
    head = at(120, 136, shape(points_path([(24, 0), (-14, -24), (-14, 24)], 0.12), SUN), turn=-26)
    rocker = mirrored(stroke(arrow, INK, 23)) + mirrored(head, stroke(arrow, SUN, 16))
    return at(0, -45, mirrored(palm), box(392, 256, RED, corner=30, line=4), patterned(screen, SKY.light, view),
              stroke("M-184-88Q-184-118-154-118", PAPER, 4, 0.6), mirrored(thumb, cuff)) + at(0, -6, rocker)


INSECTS = (bee, fly, lambda frame: dragonfly(frame, RED), on_the_wing(ladybird, RED), on_the_wing(beetle, PLUM),
           on_the_wing(cockroach, TOFFEE))

picture("Phase4_Background1.jpg", WIDTH, HEIGHT, sky_strip(1, at(770, 1470, sun(50)), at(330, 620, balloon())))
picture("Phase4_Background2.jpg", WIDTH, HEIGHT,
        sky_strip(4, at(512, 1000, rainbow()), at(720, 1540, balloon(), scale=0.7)))
picture("Phase4_Meadow.png", WIDTH, 300, meadow())
sprite("Phase4_bubble.png", 140, 140, bubble())
for frame in range(1, 7):
    sprite(f"Phase4_butterfly_{frame}.png", 110, 110, at(0, 0, butterfly(beat(frame, 6), mood="laughing"), scale=1.05))
for kind, insect in enumerate(INSECTS, 1):
    for frame in range(1, 5):
        sprite(f"Phase4_fly{kind}_{frame}.png", 104, 104, turned(90, insect(beat(frame, 4))))

sprite("phase4_hint_ipad.png", 580, 370, shadowed(tablet(), lift=4))
for digit, colour in ((3, RED), (2, ORANGE), (1, SUN)):
    sprite(f"Count_{digit}.png", 150, 150, headline(digit, 160, colour, y=-3))
sprite("Go.png", 150, 150, disc(LEAF, "up", 66))

# The emitter stands off the left edge and blows its bubbles across the garden.
particles("bubbles.plist", picture="particle_bubble.png", capacity=60, rate=9, duration=-1, life=4.5, lifeSpread=1,
          angle=4, angleSpread=14, speed=230, speedSpread=80, gravityY=26, areaY=40, startSize=34, startSizeSpread=18,
          endSize=48, endSizeSpread=20, colours=[PAPER, PAPER, PINK.light, SUN.light, PLUM.light], startOpacity=1,
          endOpacity=0, fadeFrom=0.8)
particles("appleDrop.plist", picture="particle_bubble.png", capacity=36, rate=600, duration=0.06, life=0.8,
          lifeSpread=0.25, angleSpread=180, speed=240, speedSpread=110, gravityY=-320, areaX=36, areaY=36, startSize=32,
          startSizeSpread=14, endSize=10, colours=[PAPER, PINK, PLUM, SUN, SKY.dark], startOpacity=1, endOpacity=0,
          fadeFrom=0.6)
