"""Find missing: the alphabet train crosses the countryside above a quiet meadow."""

from kit import *

RAIL_TOP = 389
FAR = Colour("#d8f0c8", "#a9d9b0", "#7fbfa0")
MEADOW = Colour("#b5e08a", "#86c765", "#5aa653")


def cottage(colour):
    """A toadstool with a door and a lit window, standing on the origin."""
    return (mushroom(130, colour) + shape("M-11 0V-22A11 11 0 0 1 11-22V0Z", BARK, 2.5)
            + circle(7, SUN.light, 0, -48, 2.5))


def rainbow():
    """A pale bow that stands on the origin."""
    return faded(.5, *(stroke(f"M{-radius} 0A{radius} {radius} 0 0 1 {radius} 0", colour.light, 13)
                       for radius, colour in zip(range(210, 140, -13), (RED, ORANGE, SUN, LEAF, SKY, PLUM))))


def track():
    """The rail on its sleepers and its bed of pebbles."""
    pebbles = scatter(1024, 26, 130, lambda chance: ellipse(chance.uniform(6, 11), chance.uniform(4, 6),
                                                            chance.choice((STONE.light, STONE.mid, WOOD.light)),
                                                            line=1.5, ink=STONE.dark), seed=4)
    return (area(0, 10, 1024, 38, STONE.mid) + at(0, 20, pebbles)
            + "".join(box(40, 16, BARK.matt, x, 15, 4, 2.5) for x in range(32, 1024, 64))
            + box(1060, 9, STEEL.matt, 512, 5, 0, 2.5))


def fence():
    """White pickets behind the line."""
    return (box(1060, 7, FELT.light, 512, -22, 0, 1.5, FAR.dark)
            + "".join(at(x, 0, shape("M-7 0V-36L0-45 7-36V0Z", FELT.light, 1.5, FAR.dark))
                      for x in range(12, 1024, 30)))


picture("phase13_ipad.jpg", 1024, 768,
        sky(1024, 420, clouds=0), at(600, 270, rainbow()), at(340, 84, sun(44)), at(130, 150, cloud(150)),
        at(470, 150, cloud(110)), at(690, 60, cloud(120)), at(900, 160, cloud(170)),
        hills(1024, 240, 420, FAR, 34, 3), at(90, 268, tree(120, fruit=RED)), at(800, 262, cottage(RED), scale=.6),
        at(880, 274, cottage(PLUM), scale=.45), at(985, 270, tree(110)), hills(1024, 300, 420, LIME, 18, 8),
        at(0, RAIL_TOP + 4, fence()), at(0, RAIL_TOP + 20, lawn(1024, 360, MEADOW)), at(0, RAIL_TOP, track()),
        at(0, RAIL_TOP + 58, grass_edge(1024, 22, LEAF)),
        shadowed(at(-6, 776, fronds(170), turn=42), at(1030, 780, fronds(130), turn=-48),
                 at(46, 560, standing_flower(92, PINK, smiling=True)), at(170, 748, mushroom(64)),
                 at(500, 716, snail(), scale=.7), at(985, 520, butterfly(), turn=-24, scale=.55),
                 *(at(x, y, daisy(radius)) for x, y, radius in ((250, 735, 17), (620, 740, 14), (790, 722, 18),
                                                                (100, 640, 13), (660, 500, 11))), lift=4),
        at(0, 772, grass_edge(1024, 26, PINE)), vignette(1024, 768, PINE.dark, .22))

# The letter stands 3 below the centre, and the wheels' hubs 57.
sprite("phase13_Cart.png", 227, 150,
       box(240, 9, NIGHT.mid, 0, 44, 0, 2.5), box(196, 14, NIGHT.mid, 0, 50, 5),
       box(204, 112, RED.matt, 0, -8, 16), box(130, 98, NAVY.matt, 0, -7, 16, 3),
       stitches(box_path(118, 86, 11, 0, -7), SKY.light, 2),
       mirrored(at(83, -30, round_button(3, 12)), at(83, 4, round_button(2, 12))),
       box(216, 15, SUN.matt, 0, -65, 7))

for number, look in enumerate(((SKY, "dots"), (SUN, "rays"), (LEAF, "petals")), 1):
    sprite(f"phase13_Tyre{number}.png", 44, 44, button(look[0], "round", look[1], 4, PAPER, radius=20))

# The chimney's mouth is at (-59, -64), and the rail at the lower edge.
sprite("phase13_Engine.png", 310, 192,
       box(60, 9, NIGHT.mid, 135, 63, 0, 2.5),
       shape("M-72-14-80-52H-38L-46-14Z", NIGHT), box(54, 14, SUN.matt, -59, -57, 6), ball(17, SUN, -4, -16),
       box(170, 74, TEAL.matt, -28, 20, 30), *(box(9, 74, SUN.matt, x, 20, 2, 2.5) for x in (-36, 16)),
       box(96, 132, RED.matt, 92, -10, 10),
       patterned(box_path(64, 52, 14, 92, -36), SKY.light, ball(22, NIGHT, 90, -28), face(21, 90, -28, look=(-1, 0))),
       box(118, 17, SUN.matt, 92, -81, 8), ball(38, FELT, -102, 20), face(35, -104, 20, look=(-1, 0)),
       box(256, 14, NIGHT.mid, 10, 60, 6), shape("M-112 56-150 90H-100Z", RED.matt),
       at(-66, 72, round_button(7, 22)), at(-10, 72, round_button(2, 22)), at(86, 57, round_button(21, 37)))

particles("trainsmoke.plist", picture="particle_puff.png", capacity=24, rate=9, duration=-1, life=1.7, lifeSpread=.3,
          angle=62, angleSpread=10, speed=100, speedSpread=15, gravityX=70, startSize=26, endSize=96, endSizeSpread=16,
          rotationSpread=180, spinSpread=40, colours=["#ffffff", "#eef4fa"], startOpacity=.95, endOpacity=0,
          fadeFrom=.3)
