"""Sort buttons: the bugs' button mill in a garden shed, with a railway of baskets under its shelf."""

from kit import *

WALL = Colour("#d9f0e4", "#b3dccd", "#7fb5a8")
BRICK = Colour("#9a7566", "#7a594f", "#513a38")
SHELF_TOP = 518

# ---- The buttons: no two share a colour or a pattern.

LOOKS = ((RED, "round", "plain", 4, None), (SKY, "round", "dots", 2, PAPER), (SUN, "flower", "plain", 2, None),
         (LEAF, "round", "checks", 4, PAPER), (PLUM, "frill", "stars", 3, SUN.mid),
         (ORANGE, "round", "swirl", 2, PAPER), (PINK, "frill", "hearts", 2, PAPER),
         (NAVY, "round", "stripes", 4, PAPER), (TEAL, "round", "petals", 3, PAPER), (TOFFEE, "cog", "plain", 4, None),
         (WHITE, "round", "rays", 3, RED.mid), (NIGHT, "round", "ring", 4, SUN.mid))
for number, look in enumerate(LOOKS, 1):
    sprite(f"phase5_Buttons ({number}).png", 84, 84, button(*look, radius=38.5 if look[1] == "cog" else 40))


# ---- The shed.

def rivet(x, y, radius=4):
    """A brass stud."""
    return circle(radius, BRASS, x, y, line=1.5)


def window():
    """An arched window on the garden, with a snail on its sill."""
    pane = "M-135 105V-10A135 105 0 0 1 135-10V105Z"
    garden = at(-140, -120, sky(280, 230, clouds=0), at(215, 72, sun(26)), at(78, 66, cloud(96)),
                hills(280, 160, 240, LIME, 12, 2), at(60, 178, tree(96)), hills(280, 196, 240, LEAF, 9, 5),
                at(185, 226, standing_flower(62, PINK)), at(238, 230, standing_flower(48, SUN)))
    return (patterned(pane, SKY.light, garden) + tube("M0-112V105M-135 8H135", FELT.mid, 7, 2)
            + tube(pane, FELT.mid, 13) + box(320, 20, WOOD.matt, 0, 114, 7) + at(-88, 80, snail(), scale=.62))


def bunting(left, right, top, sag, count):
    """A string of pastel flags."""
    flags = []
    for index in range(count):
        share = (index + .5) / count
        colour = RAINBOW[index % len(RAINBOW)]
        flag = shape("M-18 0H18L0 42Z", mix(colour.light, PAPER, .15), 2, colour.dark) + dot(4, PAPER, 0, 13, .8)
        flags.append(at(left + (right - left) * share, top + 4 * sag * share * (1 - share), flag,
                        turn=230 * sag * (1 - 2 * share) / (right - left)))
    return stroke(f"M{left} {top}Q{(left + right) / 2} {top + 2 * sag} {right} {top}", BARK, 3) + "".join(flags)


def wall_shelf():
    """A little shelf of thread, where a caterpillar has dozed off."""
    return (mirrored(shape("M48 6H62V44Q50 34 48 6Z", TOFFEE, 2.5)) + at(-52, -31, spool(PINK), scale=.52)
            + at(-12, -25, spool(PLUM), scale=.4) + at(42, -28, caterpillar(1, LIME, "asleep"), scale=.62)
            + box(170, 13, WOOD.matt, corner=5, line=3))


def boiler():
    """The pipes that lead from the shelf to the gauge."""
    return (tube("M949 230V530", BRASS, 20) + tube("M949 340H990Q1010 340 1010 360V530", BRASS, 12)
            + "".join(box(34, 13, BRASS.barrel, 949, y, 4, 2.5) for y in (290, 400, 478)))


def tunnel():
    """The brick vault that the train runs through, lit by lanterns."""
    bricks = tile(128, 64, *(box(60, 28, tone, x, y, 6, 0, opacity=.55) for x, y, tone in (
        (32, 16, BRICK.light), (96, 16, BRICK.mid), (0, 48, BRICK.mid), (128, 48, BRICK.mid), (64, 48, BRICK.light))))
    lantern = (glow(130, SUN.light, 0, 36, .5) + stroke("M0 0V18") + box(22, 28, SUN.light, 0, 38, 8, 2.5)
               + shape("M-16 26Q0 6 16 26Z", TEAL, 2.5) + box(22, 6, TEAL, 0, 53, 3, 2.5))
    return (area(0, 0, 1024, 250, BRICK.dark) + area(0, 0, 1024, 250, bricks)
            + area(0, 0, 1024, 90, linear((0, INK, .7), (1, INK, 0)))
            + "".join(at(x, 24, lantern) for x in (128, 384, 640, 896)))


def shelf():
    """The plank on which the buttons pile up, edged with a tape measure. They roll a little behind its edge."""
    ticks = "".join(f"M{x} 9v{5 if x % 64 else 11}" for x in range(0, 1024, 16))
    return (at(0, -30, wood(1024, 30, plank=0), area(0, 0, 1024, 30, linear((0, BARK.dark, .4), (.7, BARK.dark, 0))),
               stroke("M0 0H1024", BARK.dark, 2))
            + box(1060, 30, TOFFEE.matt, 512, 15, 0) + area(0, 8, 1024, 15, SUN.light) + stroke(ticks, BARK, 1.6))


picture("phase5_bg-ipad.jpg", 1024, 768,
        at(1024, 0, wood(768, 1024, WALL), turn=90), glow(420, PAPER, 512, 250, .45),
        area(0, SHELF_TOP - 110, 1024, 110, linear((0, WALL.dark, 0), (1, WALL.dark, .7))),
        shadowed(at(490, 208, window()), at(775, 268, wall_shelf()), boiler(), bunting(-20, 512, 8, 40, 10),
                 bunting(512, 1044, 8, 40, 10), stroke("M272 46V170", PAPER, 2),
                 at(272, 186, spider(1, PLUM), scale=.55), lift=5, opacity=.28),
        area(0, 0, 1024, SHELF_TOP, FELT.light, .14), at(0, SHELF_TOP, tunnel(), shelf()),
        vignette(1024, 768, PINE.dark, .25))

picture("phase5_Top.png", 1024, 162,
        area(0, 146, 1024, 16, STONE.dark), *(box(40, 16, BARK.matt, x, 156, 3, 2.5) for x in range(32, 1024, 64)),
        box(1060, 9, STEEL.matt, 512, 144, 0, 2.5))

# ---- The mill: a chute, two cogs on a belt, and the gauge.

# Nothing may rise above the left wall's top, 45 over the centre, or buttons would lodge behind it.
CHUTE = [(-60, -44), (-47, -44), (150, 30), (143, 52), (-60, -22)]
shape_body("panal.plist", "phase5_Panel", [CHUTE], friction=.1)
sprite("phase5_Panel.png", 330, 200, shadowed(
    tube("M-50 34 40 12", STEEL, 9),
    patterned(points_path([(-70, -52), (152, 30), (142, 60), (-70, -19)], .04), RED.matt,
              turned(20.3, *(area(x, -40, 20, 60, FELT.mid) for x in range(-70, 170, 40)))),
    tube("M-60-45 150 33", BRASS, 6, 2.5)))


def cog(radius, teeth, colour):
    """A wooden cog with holes that show it turning."""
    return (shape(star_path(radius, teeth, .74, .36), colour.mid)
            + circle(radius * .64, colour.light, line=2.5, ink=colour.dark)
            + around(5, circle(radius * .12, colour.dark, 0, -radius * .41, 2)) + rivet(0, 0, radius * .17))


sprite("phase5_Cog1.png", 112, 112, cog(56, 9, TOFFEE))
sprite("phase5_Cog2.png", 140, 140, cog(70, 11, BRASS))
BELT = "M-72-68-8 73M-18-96 58 39"
sprite("phase5_rope.png", 170, 220, tube(BELT, BARK.mid, 7, 2), stitches(BELT, WOOD.light, 1.6))
sprite("phase5_Cog2_top.png", 190, 50,
       shadowed(box(160, 20, TEAL.matt, -30, 0, 10, 3), ball(15, TEAL, 40, 0, 3), rivet(40, 0, 5), rivet(-70, 0)))


def dial_band(first, last, colour):
    """A stretch of the gauge's scale, between two angles of the needle."""
    (x1, y1), (x2, y2) = polar(66, first), polar(66, last)
    return shape(f"M0 0L{x1 * 1.2:.1f} {y1 * 1.2:.1f}A79 79 0 0 1 {x2 * 1.2:.1f} {y2 * 1.2:.1f}Z", colour.mid, 2)


# The needle turns about PIVOT; the dial's centre is above it.
PIVOT, DIAL = (19, 8), (19, -19)
sprite("phase5_Meter_back.png", 190, 190, shadowed(at(*DIAL, ball(68, BRASS), circle(58, FELT.light, line=2.5))),
       at(*PIVOT, dial_band(-35, -6, LEAF), dial_band(-6, 17, SUN), dial_band(17, 35, RED),
          dot(24, FELT.light), clipped(circle_path(52), shape("M0 2-44-54H44Z", FELT.light, 0))))
sprite("phase5_meter_glass.png", 190, 190,
       at(*DIAL, circle(57, radial((.7, PAPER, 0), (1, SKY.light, .45)), line=0), highlight(64, opacity=.8)))
sprite("phase5_Fork.png", 16, 74, shape("M-5 37 0-34 5 37Z", NIGHT.mid, 2.5))
sprite("phase5_Meter_part.png", 190, 190,
       at(*DIAL, shape("M-54 21Q0 8 54 21A58 58 0 0 1-54 21Z", TEAL.matt, 2.5), rivet(-30, 33, 3), rivet(30, 33, 3)),
       at(*PIVOT, ball(20, RED, line=3), face(19)))

# ---- The train. The sign that shows a cart's button is 11 above the centre of both its pictures.

BASKET = "M-146-62H146L128 52Q125 68 106 68H-106Q-125 68-128 52Z"
WEAVE = tile(48, 28, *(box(26, 12, WICKER.matt, x, y, 6, 1.4, WICKER.dark)
                       for x, y in ((12, 7), (36, 21))), *(box(18, 14, WICKER.mid, x, y, 4, 1.4, WICKER.dark)
                                                           for x, y in ((36, 7), (12, 21))))


def wheel(x):
    """A wheel that looks the same however it turns."""
    return at(x, 65, ball(25, RED), circle(14, FELT, line=2.5), rivet(0, 0, 6))


sprite("phase5_Cart.png", 370, 230,
       ellipse(146, 22, BARK.dark, 0, -66), tube("M-146-64A146 23 0 0 1 146-64", WICKER, 10, 2.5),
       at(98, -80, ball(21, NIGHT), mirrored(stroke("M7-19Q9-28 16-29", INK, 2.5), dot(3.5, RED.mid, 17, -29)),
          face(21)))
sprite("phase5_Cart_up.png", 370, 230, shadowed(
    patterned(BASKET, WICKER.dark, area(-150, -70, 300, 140, WEAVE),
              area(-150, -70, 300, 140, linear((0, BARK.dark, .22), (.3, BARK.dark, 0), (1, BARK.dark, .3)))),
    box(270, 16, TEAL.matt, 0, 62, 8), box(310, 20, WICKER.matt, 0, -62, 10),
    stroke("".join(f"M{x}-55l8-14" for x in range(-144, 140, 14)), WICKER.dark, 2), wheel(-88), wheel(88),
    at(0, -11, shape(scallop_path(60, 16), FELT.light, 3), stitches(circle_path(49), TOFFEE.mid, 2))))
COUPLING = "M-76 60Q10 84 92 60"
sprite("phase5_Rope_cart.png", 200, 170, tube(COUPLING, WOOD, 7, 2.5), stroke(COUPLING, BARK.mid, 5, .6, "1 9"))

particles("Smoke.plist", picture="particle_puff.png", capacity=9, rate=3, duration=-1, life=2.8, lifeSpread=.3,
          angle=90, angleSpread=22, speed=200, speedSpread=60, areaX=380, startSize=80, startSizeSpread=20,
          endSize=190, endSizeSpread=30, rotationSpread=180, spinSpread=30, colours=[PAPER, STEEL.light, STEEL.mid],
          startOpacity=.9, endOpacity=0, fadeFrom=.5)
