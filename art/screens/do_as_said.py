"""Do as said: a wooden puppet on strings, and its little theatre.

The puppet is drawn as one figure where it stands on the backdrop, and cut into pieces around the places that the level
gives them. Each feature stays inside the area that answers to a touch.
"""

import math

from kit import *

ZOOM = 2  # The puppet is shown at twice its size, so its pieces have twice the pixels.
FINE = 2.2
GINGER = Colour("#ffb85c", "#ee7d24", "#b34a16")
VELVET = Colour("#f4645a", "#c92f3b", "#74152c")
DUSK = Colour("#6c6fc4", "#45479a", "#2a2a66")


def piece(name, x, y, width, height, *body):
    """Cuts a piece out of the figure, centred on the game's point (x, y)."""
    sprite(f"phase17_{name}.png", ZOOM * width, ZOOM * height, scaled(ZOOM, at(-x, y - 768, *body)))


def head_piece(name, x, y, width, height, *body):
    """A piece that is drawn from the point between the eyes."""
    piece(name, x, y, width, height, at(510, 270, *body))


def ear():
    """The right ear."""
    return (ellipse(23, 27, SKIN, 113, 9, FINE) + ellipse(12, 16, "#f7ab8c", 115, 9, line=0)
            + stroke("M110 -3q14 -8 17 9M111 8q9 0 7 12", "#c9745a", FINE))


def bare_face():
    """The carved head with its painted cheeks, freckles and eyebrows."""
    outline = "M0 -100C66 -100 102 -60 102 0C112 62 66 97 0 97C-66 97 -112 62 -102 0C-102 -60 -66 -100 0 -100Z"
    freckles = "".join(dot(1.6, "#d0805a", x, y) for x, y in ((58, 32), (68, 28), (67, 38), (77, 34)))
    return patterned(outline, SKIN, glow(130, "#b8623a", 0, -62, 0.5, 0.35),
                     mirrored(glow(30, "#ff7f7f", 68, 36, 0.75, 0.8), freckles,
                              stroke("M35 -30Q50 -38 65 -25", GINGER.dark, 4.5)), line=2.6)


def bright_eye(side):
    """One eye, looking at the child; side is -1 for the left."""
    inward = -2 * side
    return at(47 * side, 0, ellipse(18, 19, linear("#dfe8f5", PAPER, PAPER), line=FINE),
              dot(15, radial(TOFFEE.light, BARK.mid, BARK.dark, y=0.85, reach=0.7), inward, -1),
              dot(10, "#241a1c", inward, -2), dot(5, PAPER, inward - 5, -7), dot(2.2, PAPER, inward + 6, 4),
              stroke("M-18 -3A18 19 0 0 1 18 -3", INK, 3.6))


def hair():
    """A thick mop with a fringe, all of it below the cap."""
    outline = ("M-88 -90Q-108 -84 -122 -66Q-114 -64 -110 -66Q-126 -48 -124 -28Q-116 -32 -112 -36Q-114 -16 -98 -2"
               "Q-96 -24 -82 -44Q-78 -38 -70 -34Q-68 -48 -58 -56Q-50 -42 -32 -40Q-34 -48 -30 -56Q-16 -34 10 -34"
               "Q2 -44 4 -54Q20 -40 44 -42Q38 -48 38 -56Q54 -40 76 -38Q74 -44 76 -48Q94 -28 98 -2Q112 -16 110 -36"
               "Q114 -32 118 -31Q120 -50 106 -66Q112 -65 117 -67Q106 -84 88 -90Q0 -130 -88 -90Z")
    strands = ("M-84 -76Q-102 -60 -103 -34M-60 -80Q-74 -68 -76 -52M-44 -80Q-50 -66 -44 -52M-16 -82Q-20 -62 -8 -46"
               "M12 -82Q12 -64 24 -52M44 -80Q48 -62 60 -50M78 -76Q98 -60 101 -34")
    return patterned(outline, linear(GINGER.dark, GINGER.mid, GINGER.mid, GINGER.light),
                     stroke(strands, GINGER.dark, 2, 0.7), at(6, -1, stroke(strands, GINGER.light, 2.4, 0.8)), line=2.6)


def cap():
    """A patchwork cap with its peak to one side and a button on top."""
    crown = "M-94 -80C-98 -132 -52 -156 2 -156C56 -156 98 -130 94 -80Q0 -96 -94 -80Z"
    seams = "M2 -156C-30 -146 -44 -116 -42 -86M2 -156C34 -146 48 -116 46 -86"
    return (at(2, -157, ellipse(12, 8, RED, line=FINE))
            + patterned(crown, SKY, shape("M2 -156C-30 -146 -44 -116 -42 -80H46C48 -116 34 -146 2 -156Z", SUN, line=0),
                        stroke(seams, INK, 1.8), stitches("M-92 -90Q0 -106 92 -90", PAPER, 1.6),
                        stroke("M-78 -110Q-70 -132 -48 -141", PAPER, 4, 0.6), line=2.6)
            + at(2, -120, ladybird(), scale=0.4, turn=18)
            + shape("M-20 -88C-60 -108 -122 -112 -146 -88C-150 -78 -130 -76 -112 -78Q-66 -84 -20 -84Z", RED, 2.6)
            + stitches("M-52 -92Q-108 -105 -136 -86", RED.light, 1.6))


def mouth():
    """A wide, laughing mouth."""
    outline = "M-33 50Q-1 61 31 50C28 74 14 83 -1 83C-16 83 -30 74 -33 50Z"
    tongue = ellipse(19, 12, PINK.mid, -1, 83, line=0)
    return (stroke(outline, "#f08a7c", 7) + patterned(outline, "#a5303f", tongue, line=FINE)
            + stroke("M-39 52q3 -6 10 -7M37 52q-3 -6 -10 -7", INK, 2))


def teeth():
    """Two big front teeth."""
    return at(-1, 56, mirrored(shape("M0 0Q5 0 11 -1V10Q11 15 6 15H4Q0 15 0 11Z", PAPER, 1.4)))


def limb(start, end, width, fill, *pattern):
    """A rounded peg between two joints; the pattern's y runs along it."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    length = math.hypot(dx, dy)
    outline = box_path(width, length + width / 2, width / 2.4, 0, length / 2)
    return at(*start, patterned(outline, fill, *pattern, line=FINE), turn=math.degrees(math.atan2(-dx, dy)))


def bands(colour, top, bottom):
    """Level stripes, for the shirt and the socks."""
    return "".join(area(-70, y, 140, 6, colour.mid) for y in range(top, bottom, 12))


def sleeve(shoulder, elbow):
    """The short sleeve, over half of the upper arm."""
    cuff = [joint + (other - joint) * 0.4 for joint, other in zip(shoulder, elbow)]
    return limb(shoulder, cuff, 34, FELT.barrel, bands(RED, -4, 40))


def upper_arm(shoulder, elbow):
    """What shows of the upper arm below the sleeve."""
    return limb([joint + (other - joint) * 0.66 for joint, other in zip(shoulder, elbow)], elbow, 21, SKIN.barrel)


def open_hand():
    """The right hand, hanging from its wrist with the fingers spread."""
    fingers = "M-9 28L-13 46M-2 30L-3 51M5 30L8 50M10 26L17 42M9 18L25 24"
    palm = box_path(27, 30, 11, 0, 21)
    return (stroke(fingers, INK, 7.5 + 2 * FINE) + shape(palm, INK, 2 * FINE) + stroke(fingers, SKIN.mid, 7.5)
            + shape(palm, SKIN.mid, line=0) + glow(11, "#ff9d8a", 0, 26, 0.6))


def shoe():
    """The right shoe, hanging from its ankle with the toe outwards."""
    outline = "M-15 2H14Q20 12 34 12C52 12 60 22 59 34H-18Q-21 16 -15 2Z"
    return (patterned(outline, RED, circle(20, FELT, 56, 32, FINE), stroke("M16 15l-4 7M25 17l-3 7", PAPER, 2.4),
                      line=FINE) + box(82, 9, FELT.matt, 20, 36, 4.5, FINE))


def trunk():
    """A striped shirt under short dungarees, drawn from the middle of the body."""
    shirt = "M-14 -68Q1 -60 16 -68Q34 -68 42 -60Q40 -36 46 0V20H-46V0Q-40 -34 -44 -57Q-34 -67 -14 -68Z"
    dungarees = ("M-27 -32H27Q28 -6 47 -2Q56 30 60 58L14 76Q6 62 0 54Q-6 62 -14 76L-60 58Q-56 30 -47 -2"
                 "Q-28 -6 -27 -32Z")
    collar = shape("M0 -61Q8 -63 15 -69Q25 -67 26 -60Q16 -46 0 -61Z", PAPER, 1.8)
    seams = "M49 8Q30 10 28 30Q42 34 52 28M57 50L12 67"
    return (patterned(shirt, FELT.barrel, bands(RED, -60, 20), glow(50, VELVET.dark, 52, -20, 0.3), line=FINE)
            + mirrored(tube("M20 -30L28 -63", TEAL.mid, 8, FINE)) + at(1, 0, mirrored(collar))
            + patterned(dungarees, TEAL, area(-70, -40, 140, 120, fibres(TEAL)),
                        mirrored(stitches(seams, TEAL.light, 1.4)), stroke("M0 30V54", TEAL.dark, 2), line=FINE)
            + mirrored(circle(4.5, SUN, 19, -25, 1.5))
            + at(0, 2, shape(heart_path(16), SUN, 1.8), stitches(heart_path(11.5), RED, 1.1)))


head_piece("Ear_L", 396, 491, 56, 62, at(0, -1, ear(), flip=True))
head_piece("Ear_R", 624, 489, 56, 62, ear())
head_piece("Face", 508, 505, 220, 214, bare_face())
head_piece("Eye_L", 473, 488, 64, 64, bright_eye(-1))
head_piece("Eye_R", 545, 487, 68, 66, bright_eye(1))
head_piece("Hair", 487, 582, 290, 172, hair())
head_piece("Cap", 489, 582, 260, 170, cap())
head_piece("Nose", 509, 481, 32, 32, ball(12.5, Colour("#ffc9b0", "#ff9478", "#dd5f52"), -1, 17, FINE))
head_piece("Lips", 509, 432, 96, 58, mouth())
head_piece("Teeth", 509, 432, 26, 26, teeth())

piece("neck", 513, 388, 34, 64, limb((513, 362), (513, 398), 27, SKIN.barrel, glow(26, "#a8522e", 0, 2, 0.6, 0.5)))
piece("Body", 512, 309, 126, 158, at(512, 459, trunk()))
piece("left-shoulder", 464, 352, 72, 60, limb((478, 404), (456, 409), 26, RED.barrel), sleeve((456, 409), (441, 453)))
piece("RIGHT-shoulder", 565, 365, 68, 76, limb((544, 404), (564, 405), 26, RED.barrel), sleeve((564, 405), (588, 451)))
piece("left_elbow", 453, 326, 52, 44, upper_arm((456, 409), (441, 453)))
piece("RIght_Elbow", 576, 324, 52, 44, upper_arm((564, 405), (588, 451)))
piece("left_wrist", 425, 310, 64, 66, limb((441, 453), (404, 478), 20, SKIN.barrel))
piece("right_wrisht", 604, 308, 62, 68, limb((588, 451), (624, 481), 20, SKIN.barrel))
piece("Left_hand", 412, 275, 104, 80, at(404, 478, open_hand(), turn=32, flip=True))
piece("RightHnad", 614, 275, 108, 86, at(624, 481, open_hand(), turn=-32))
piece("left_knee", 469, 216, 60, 92, limb((480, 518), (456, 560), 25, SKIN.barrel))
piece("right_knee", 555, 216, 60, 92, limb((544, 518), (567, 560), 25, SKIN.barrel))
piece("left_enkle", 467, 182, 52, 76, limb((456, 560), (474, 606), 23, SKIN.barrel))
piece("right_Enkle", 558, 183, 62, 76, limb((567, 560), (542, 608), 23, SKIN.barrel))
piece("left_foot", 463, 159, 106, 88, at(474, 606, shoe(), flip=True, turn=-4))
piece("Right_Foot", 557, 154, 102, 82, at(542, 608, shoe(), turn=4))
sprite("phase17_Shadow.png", 520, 100, glow(256, "#2a160c", opacity=0.55, squash=0.18))
picture("phase17_Rope leg.png", 14, 1280, stroke("M7 0V1272", INK, 4.5, 0.45), stroke("M7 0V1272", FELT.mid, 2.2),
        circle(5, FELT, 7, 1273, 2))

FLOOR = 520


def hanging(x, y, *body):
    """Scenery that hangs on a thread."""
    return stroke(f"M{x} 0V{y}", DUSK.light, 1.5) + at(x, y, *body)


def scenery():
    """Cut-out moon, stars, hills and trees before a painted night sky."""
    moon = (shape("M10 -52A53 53 0 1 0 50 18A42 42 0 0 1 10 -52Z", SUN, 3)
            + stroke("M-34 -2q6 7 13 1M-22 22q10 9 20 2", INK, 2.6) + glow(9, RED, -32, 13, 0.6))
    stars = "".join(hanging(x, y, turned(x, star(radius))) for x, y, radius in
                    ((170, 300, 17), (330, 130, 14), (700, 140, 17), (790, 250, 23), (880, 320, 14)))
    twinkles = scatter(1024, 420, 60, lambda chance: sparkle(chance.uniform(2, 6), DUSK.light), seed=4)
    far, near = Colour("#5a86b8", "#40699f", "#2e4a80"), Colour("#58b0a0", "#35887f", "#205a62")
    return (area(0, 0, 1024, FLOOR, linear("#1f2158", DUSK.mid, "#a377b8")) + twinkles
            + glow(130, SUN.light, 240, 210, 0.3) + hills(1024, 400, FLOOR, far, seed=3)
            + shadowed(stars, hanging(236, 210, moon), hills(1024, 460, FLOOR, near, 20, seed=8),
                       at(175, FLOOR, tree(170, near)), at(860, FLOOR, tree(150, near)),
                       at(262, FLOOR + 2, bush(110, near)), at(770, FLOOR + 2, bush(120, near)), lift=7))


def boards():
    """The floor, whose boards run towards the child."""
    planks = "".join(shape(points_path([(512 + 62 * n, FLOOR), (574 + 62 * n, FLOOR), (614 + 102 * n, 730),
                                        (512 + 102 * n, 730)]),
                           mix(TOFFEE.mid, TOFFEE.light, 0.15 + n * 7 % 5 / 10), 2, TOFFEE.dark)
                     + stroke(f"M{535 + 62 * n} {FLOOR}L{550 + 102 * n} 730"
                              f"M{556 + 62 * n} {FLOOR}L{584 + 102 * n} 730",
                              TOFFEE.dark, 1.5, 0.2, f"{50 + n * 13 % 40} 26") for n in range(-9, 9))
    return (planks + area(0, FLOOR, 1024, 110, linear((0, "#2a1640", 0.55), (1, "#2a1640", 0)))
            + stroke(f"M0 {FLOOR}H1024", INK, 3) + glow(400, SUN.light, 512, 630, 0.7, 0.24))


def footlights():
    """The front edge of the stage, with its row of shells."""
    shell = patterned("M-26 0A26 26 0 0 1 26 0Z", SUN, stroke("M0 0V-26M0 0L-17 -20M0 0L17 -20", SUN.dark, 2), line=3)
    return ("".join(glow(70, SUN.light, x, 700, 0.7, 0.7) + at(x, 726, shell) for x in range(92, 1024, 168))
            + box(1060, 60, VELVET.matt, 512, 762) + box(1060, 12, SUN.matt, 512, 730, line=3)
            + "".join(at(x, 753, shape(star_path(9), SUN.mid, line=0)) for x in range(8, 1024, 56)))


def drape():
    """The left curtain, gathered by a golden cord."""
    outline = "M-10 0H128C128 170 104 300 54 376C84 440 102 510 104 560Q84 576 64 564Q44 578 24 566Q6 576 -10 566Z"
    folds = "".join(f"M{x} 0C{x} 170 {x * 0.8:.0f} 300 {x * 0.4:.0f} 376C{x * 0.6:.0f} 440 {x * 0.76:.0f} 510 "
                    f"{x * 0.78:.0f} 570" for x in (22, 54, 86, 116))
    tassel = shape("M0 0Q12 14 13 38H-13Q-12 14 0 0Z", SUN, 2.5) + stroke("M-4 18V37M4 18V37", SUN.dark, 1.6)
    return (patterned(outline, VELVET.mid, stroke(folds, VELVET.dark, 14, 0.3), stroke(folds, VELVET.dark, 5, 0.6),
                      at(-13, 0, stroke(folds, VELVET.light, 7, 0.55)), glow(110, VELVET.dark, 10, 376, 0.6))
            + tube("M-6 364Q28 388 58 374", SUN, 9) + at(58, 382, tassel, ball(8, SUN, line=2.5)))


def valance():
    """The swags along the top, with their fringe."""
    hem = "M-86 46Q0 118 86 46"
    swag = (stroke(hem, SUN.dark, 20, dash="0.1 15") + stroke(hem, SUN, 14, dash="0.1 15")
            + patterned("M-86 -6H86V42Q0 112 -86 42Z", linear(VELVET.dark, VELVET.mid, VELVET.mid),
                        stroke("M-86 6Q0 56 86 6M-86 24Q0 86 86 24", VELVET.dark, 5, 0.55),
                        stroke("M-86 15Q0 70 86 15M-86 33Q0 99 86 33", VELVET.light, 4, 0.6)))
    return ("".join(at(86 + 170.4 * n, 0, swag) for n in range(6))
            + "".join(at(170.4 * n + 1, 40, button(SUN, "flower", radius=17)) for n in range(7)))


def lamp(lit):
    """A spotlight that hangs from its pivot and shines down to the left."""
    beam = shape("M-24 70L-120 470H120L24 70Z", linear((0, SUN.light, 0.5), (1, SUN.light, 0)), line=0)
    core = shape("M-16 70L-66 400H66L16 70Z", linear((0, PAPER, 0.3), (1, PAPER, 0)), line=0)
    can = (shape("M-16 14Q0 2 16 14Q26 30 28 70H-28Q-26 30 -16 14Z", TEAL.barrel, 3) + circle(7, SUN, line=3)
           + at(0, 40, shape(star_path(11), SUN.light, line=0)) + ellipse(32, 12, SUN, 0, 70, 3)
           + ellipse(24, 7, PAPER if lit else NIGHT.light, 0, 71, 2))
    return at(360, 52, beam + core + can + glow(40, SUN.light, 0, 76, 0.8, 0.6) if lit else can, turn=28)


picture("phase17_ipadbg.jpg", 1024, 768, scenery(), boards(), vignette(1024, 768, "#1a1038", 0.45), footlights(),
        tube("M147 0V89M893 0V98", STEEL, 6))
picture("phase17_Curtain.png", 1024, 578, shadowed(at(512, 0, mirrored(at(-512, 0, drape()))), valance(), lift=4))
picture("phase17_Lights.png", 400, 520, lamp(True))
picture("phase17_Lights_off.png", 400, 520, lamp(False))
picture("phase17_Count_And_insturctuins.png", 870, 78, box(846, 72, PLUM.dark, 444, 39, 30),
        stitches(box_path(834, 60, 24, 444, 39), PLUM.light, 2), circle(36, SUN, 38, 39, 3), circle(31, RED, 38, 39, 0),
        at(826, 40, star(21)))
