"""Faces and creatures. A creature fits 100 x 100 about the origin; frames 1 to 5 make one stride or wing beat."""

import math

from .palette import BARK, INK, LEAF, LIME, NIGHT, ORANGE, PAPER, PINK, PLUM, RED, SKY, SUN, TEAL, TOFFEE, mix
from .shapes import (at, circle, dot, ellipse, highlight, mirrored, patterned, scaled, shape, stroke, tube)

FRAMES = range(1, 6)

# Creatures are drawn large and shrunk, so their lines start out heavier than other things'.
_SHRINK = 0.6
_LINE = 4.6
_WING, _WING_EDGE = "#e6f7ff", "#4f84ad"


def eye(radius=10, x=0, y=0, look=(0, -0.2)):
    """A big, shining eye; look is where the pupil points, each part from -1 to 1."""
    pupil = at(look[0] * 4, look[1] * 5, dot(6, INK), dot(2.2, PAPER, -2, -2.5), dot(1, PAPER, 2.2, 2.2))
    return at(x, y, ellipse(10, 11.5, PAPER, line=2.4), pupil, scale=radius / 10)


def smile(width=16, x=0, y=0, colour=INK):
    """A closed smile."""
    return at(x, y, stroke("M-8 0Q0 8 8 0", colour, 3), scale=width / 16)


def face(radius=28, x=0, y=0, mood="happy", look=(0, -0.2), lips=INK):
    """Eyes, cheeks and a mouth for a head of this radius; moods: happy, laughing, surprised, dizzy, asleep."""
    eyes = eye(10, -11, -5, look) + eye(10, 11, -5, look)
    mouth = smile(16, y=11, colour=lips)
    if mood == "laughing":
        mouth = patterned("M-10 10Q0 12 10 10Q9 22 0 22T-10 10Z", "#7a2330", dot(7, PINK.mid, y=23), line=2.2)
    elif mood == "surprised":
        mouth = ellipse(4.5, 5.5, "#7a2330", y=16, line=2)
    elif mood == "dizzy":
        eyes = mirrored(ellipse(10, 11.5, PAPER, 11, -5, line=2.4), stroke("M15-10 7-5 15 0", INK, 3))
        mouth = stroke("M-9 16q3-5 6 0t6 0 6 0", lips, 2.8)
    elif mood == "asleep":
        eyes = mirrored(stroke("M4-4Q11 3 18-4", lips, 3))
    return at(x, y, mirrored(dot(4.6, "#ff8f8f", 19, 10, 0.8)), eyes, mouth, scale=radius / 28)


def _swing(frame, phase=0):
    """Where a limb is in its cycle, from -1 to 1."""
    return math.sin(2 * math.pi * ((frame - 1) / len(FRAMES) + phase))


def _legs(frame, hips):
    """Pairs of legs, each (hip x, hip y, foot x, foot y); neighbours swing against each other, as insects' do."""
    legs = []
    for index, (hip_x, hip_y, foot_x, foot_y) in enumerate(hips):
        for side in (-1, 1):
            step = 9 * side * _swing(frame, index / 2 + 0.1)
            knee = f"{side * (hip_x + (foot_x - hip_x) * 0.75)} {(hip_y + foot_y) / 2 - 10 + step / 2:.1f}"
            legs += [stroke(f"M{side * hip_x} {hip_y}Q{knee} {side * foot_x} {foot_y + step:.1f}", INK, 6),
                     dot(5.5, INK, side * foot_x, foot_y + step)]
    return "".join(legs)


def _head(colour, frame, mood, y=-36, radius=31, feelers=True):
    """A head with its face and swaying feelers."""
    feeler = stroke("M10-20Q11-39 25-43", INK, 4.2) + circle(6, colour, 25, -43, line=3)
    stalks = at(0, 0, mirrored(feeler), turn=4 * _swing(frame)) if feelers else ""
    lips = PAPER if colour == NIGHT else INK
    return at(0, y, stalks, ellipse(31, 27.5, colour, line=_LINE), face(31, mood=mood, lips=lips), scale=radius / 31)


def _creature(*body):
    """Shrinks a creature into its box."""
    return at(0, 4, *body, scale=_SHRINK)


def _oval(rx, ry, y):
    """Path data of a body segment."""
    return f"M{-rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def _clear_wings(frame, *wings):
    """See-through wings beating about the shoulders."""
    blades = (shape(wing, _WING, 3.4, _WING_EDGE, 0.88) for wing in wings)
    vein = stroke("M10-2Q34-12 54-11", _WING_EDGE, 1.8, 0.7)
    return mirrored(at(11, -4, *blades, vein, turn=8 + 19 * _swing(frame)))


_BROAD_HIPS = ((30, -4, 55, -22), (36, 20, 63, 22), (30, 42, 53, 58))


def ladybird(frame=1, colour=RED, mood="happy"):
    """A ladybird from above, facing up."""
    spots = mirrored(dot(7.5, INK, 18, 8), dot(8, INK, 32, 29), dot(7.5, INK, 15, 47))
    return _creature(_legs(frame, _BROAD_HIPS), ellipse(47, 48, colour, y=20, line=_LINE), stroke("M0-20V67"), spots,
                     highlight(48, y=22), _head(NIGHT, frame, mood))


def beetle(frame=1, colour=SKY, mood="happy"):
    """A beetle with striped wing cases and a collar, from above, facing up."""
    stripes = mirrored(stroke("M14 8Q20 36 11 58M28 6Q35 28 28 46", colour.light, 4.5, 0.85))
    case = "M-36-6Q0-16 36-6C52 28 34 70 0 72-34 70-52 28-36-6Z"
    return _creature(_legs(frame, _BROAD_HIPS), shape(case, colour, _LINE), stripes, stroke("M0 0V71"),
                     ellipse(37, 16, colour.dark, y=-12, line=_LINE), _head(colour, frame, mood, -38, 29))


def ant(frame=1, colour=BARK, mood="happy"):
    """An ant from above, facing up."""
    bands = stroke("M-28 38Q0 50 28 38M-28 54Q0 66 28 54", colour.dark, 3)
    return _creature(_legs(frame, ((8, -4, 50, -18), (8, 4, 57, 14), (8, 10, 48, 46))),
                     patterned(_oval(26, 29, 44), colour, bands, line=_LINE), highlight(26, y=44),
                     ellipse(16, 17, colour, y=3, line=_LINE), _head(colour, frame, mood))


def cockroach(frame=1, colour=TOFFEE, mood="happy"):
    """A slim, friendly cockroach from above, facing up."""
    wing = shape("M0-10H26C42 20 34 58 8 73Q0 40 0-10Z", colour, _LINE) + stroke("M15 8Q22 32 14 52", colour.light, 4)
    feelers = at(0, -50, mirrored(stroke("M8 0Q10-38 30-36T44-18", INK, 4)), turn=5 * _swing(frame))
    return _creature(_legs(frame, ((20, 0, 48, -12), (26, 22, 52, 26), (22, 42, 46, 62))), feelers,
                     ellipse(20, 36, colour.dark, y=32, line=_LINE), mirrored(wing),
                     ellipse(30, 14, colour.dark, y=-10, line=_LINE), _head(colour, frame, mood, feelers=False))


def spider(frame=1, colour=PLUM, mood="happy"):
    """A round spider from above, facing up."""
    hips = ((18, -26, 56, -58), (22, -12, 72, -22), (24, 4, 73, 22), (22, 22, 58, 56))
    marks = stroke("M-16 14 0 26 16 14M-12 32 0 42 12 32", colour.light, 5)
    return _creature(_legs(frame, hips), circle(39, colour, y=18, line=_LINE), marks, highlight(39, y=20),
                     _head(colour, frame, mood, -32, 33, feelers=False))


def bee(frame=1, colour=SUN, mood="happy"):
    """A bee from above, facing up."""
    bands = stroke("M-40 10Q0 26 40 10M-40 36Q0 52 40 36", INK, 12)
    wings = _clear_wings(frame, "M0 0C38 4 58 28 43 38 30 45 8 24 0 0Z", "M0-3C22-36 68-36 66-12 64 10 24 11 0-3Z")
    return _creature(shape("M-6 60 0 73 6 60Z", INK), patterned(_oval(33, 43, 20), colour, bands, line=_LINE), wings,
                     _head(colour, frame, mood))


def fly(frame=1, colour=TEAL, mood="happy"):
    """A plump fly from above, facing up."""
    bands = stroke("M-30 22Q0 34 30 22M-30 38Q0 50 30 38", colour.dark, 4)
    wings = _clear_wings(frame, "M0-3C34-22 72-4 64 22 54 44 12 26 0-3Z")
    return _creature(_legs(frame, ((14, -8, 44, -30), (14, 34, 36, 60))),
                     patterned(_oval(27, 36, 22), colour, bands, line=_LINE), wings,
                     _head(NIGHT, frame, mood, -32, 34, feelers=False))


def dragonfly(frame=1, colour=SKY, mood="happy"):
    """A dragonfly from above, facing up."""
    tail = "".join(ellipse(12 - index, 11, colour, y=2 + 15 * index, line=3.8) for index in range(4, -1, -1))
    wings = _clear_wings(frame, "M0 2C26 0 66 10 62 26 56 38 18 20 0 2Z", "M0-3C20-24 70-30 69-12 66 4 24 6 0-3Z")
    return _creature(tail, at(0, -18, wings), ellipse(15, 22, colour, y=-16, line=_LINE),
                     _head(colour, frame, mood, -54, 28, feelers=False))


def butterfly(frame=1, colour=ORANGE, accent=PINK, mood="happy"):
    """A butterfly from above, facing up."""
    wing = (shape("M4 6C50 0 74 34 58 58 40 78 8 52 4 6Z", accent, _LINE) + circle(10, PAPER, 40, 40, line=0)
            + dot(5.5, colour.mid, 40, 40) + shape("M4 4C10-52 66-84 77-48 84-12 52 16 4 4Z", colour, _LINE)
            + dot(14, PAPER, 52, -32) + dot(8.5, accent.dark, 52, -32) + dot(4.5, PAPER, 40, -6)
            + dot(3.5, PAPER, 62, -54))
    body = patterned(_oval(11, 36, 16), PLUM, stroke("M-12 10H12M-12 24H12M-12 38H12", PLUM.dark, 3), line=_LINE)
    return _creature(scaled((0.78 + 0.22 * _swing(frame, 0.25), 1), mirrored(wing)), body,
                     _head(PLUM, frame, mood, -30, 24))


def caterpillar(frame=1, colour=LEAF, mood="happy"):
    """A caterpillar from the side, crawling right."""
    segments = []
    for index in range(5):
        x, y = -62 + 22 * index, 16 - 6 * _swing(frame, index / 4)
        segments += [stroke(f"M{x} {y:.1f}V42h5", INK, 6), circle(16 + index, (colour, LIME)[index % 2], x, y, _LINE),
                     dot(4, SUN.mid, x - 5, y - 5)]
    return _creature(*segments, at(46, 0, _head(colour, frame, mood, -8)))


def side_bug(frame=1, colour=RED, mood="happy"):
    """A spotted bug from the side, walking right; its feet are at y 38."""
    def legs(phase, tone):
        steps = ((x, 10 * _swing(frame, phase + index / 2)) for index, x in enumerate((-48, -20, 8)))
        return "".join(stroke(f"M{x} 26L{x + step:.1f} 54h8", tone, 7) for x, step in steps)

    spots = "".join(dot(radius, INK, x, y) for radius, x, y in ((9, -50, 2), (10, -20, -22), (9, -14, 10), (8, 12, -8)))
    shell = patterned("M-72 26C-78-64 40-66 36 26Q-18 38-72 26Z", colour, spots, line=_LINE)
    return _creature(at(6, -2, legs(0.6, mix(INK, PAPER, 0.25))), legs(0.1, INK),
                     at(0, 2 * _swing(frame), shell, highlight(54, -16, 8), at(44, 0, _head(SUN, frame, mood, 4, 33))))


def grasshopper(frame=1, colour=LEAF, mood="happy"):
    """A grasshopper from the side, facing right and flexing its hind leg."""
    flex = 7 * _swing(frame)
    body = patterned("M-72 18C-50-8 0-14 34 2 38 36-30 46-72 18Z", LIME,
                     stroke("M-46 0V44M-28 0V44M-10 0V44M8 0V44", LIME.dark, 3), line=_LINE)
    return _creature(tube("M8 28 2 42 10 56h8M26 24 32 40 32 56h8", colour, 4), body,
                     shape("M-74 4C-46-20 4-20 26-2 0 18-44 18-74 4Z", colour, _LINE),
                     tube(f"M-44 {-34 + flex:.1f} {-58 - flex:.1f} 56h14", colour, 5),
                     tube(f"M-10 22-44 {-34 + flex:.1f}", colour, 13), at(44, 0, _head(colour, frame, mood, -14)))


def snail(frame=1, colour=ORANGE, mood="happy"):
    """A snail from the side, gliding right."""
    foot = f"M{-72 - 4 * _swing(frame):.1f} 54Q-50 34 10 32L28-4H62C68 36 56 56 30 56Z"
    spiral = stroke("M-16 2a5 5 0 1 1 8 4a14 14 0 1 1 6-22a26 26 0 0 1-2 46", colour.dark, 4.5)
    return _creature(shape(foot, LIME, _LINE), circle(43, colour, -18, 0, _LINE), spiral, highlight(43, -18),
                     at(46, 0, _head(LIME, frame, mood, -14, 28)))
