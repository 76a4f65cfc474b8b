"""Panels, disc controls and the game's tokens, centred on the origin."""

from .grounds import fibres, wood
from .lettering import text
from .palette import BARK, FELT, INK, ORANGE, PAPER, RED, SKIN, SKY, SUN, WOOD, mix
from .shapes import (around, at, box, box_path, circle, circle_path, dot, highlight, mirrored, patterned, scaled, shape,
                     star_path, stitches, stroke, turned)


def panel(width, height, colour=FELT, thread=None, corner=28):
    """A stitched felt panel; use BARK or another deep colour under white text."""
    outline = box_path(width, height, corner)
    inset = min(12, height / 8)
    thread = thread or (RED.mid if colour == FELT else mix(colour.light, PAPER, 0.5))
    return (patterned(outline, colour.matt, shape(outline, fibres(colour), 0),
                      at(0, -3, stroke(outline, colour.dark, 7, 0.5)), at(0, 3, stroke(outline, colour.light, 4, 0.5)),
                      line=4 if height > 60 else 3)
            + stitches(box_path(width - 2 * inset, height - 2 * inset, max(4, corner - inset * 0.8)), thread,
                       3 if height > 90 else 2.2))


def board(width, height, colour=WOOD, corner=14):
    """A bevelled wooden board."""
    outline = box_path(width, height, corner)
    return patterned(outline, colour.mid, at(-width / 2, -height / 2, wood(width, height, colour, plank=0)),
                     at(-2, -3, stroke(outline, colour.dark, 8, 0.6)), at(2, 3, stroke(outline, colour.light, 6, 0.7)))


def ribbon(width, height=80, colour=RED):
    """A banner with folded tails, which add 0.7 x its height on each side and 0.3 x below."""
    end, half = width / 2, height / 2
    tail = shape(f"M{end - half} {-half * 0.4}H{end + height * 0.7}l{-half * 0.6} {half}l{half * 0.6} {half}"
                 f"H{end - half}Z", colour.dark)
    return mirrored(tail) + panel(width, height, colour, corner=12)


def _solid(outline):
    """A filled symbol with softened corners."""
    return lambda tone: shape(outline, tone, 4, tone)


def _drawn(outline, width=8):
    """A symbol made of thick lines."""
    return lambda tone: stroke(outline, tone, width)


def _speaker(waves):
    """A loudspeaker with something beside it."""
    return lambda tone: _solid("M-20-6H-13L-3-16V16L-13 6H-20Z")(tone) + stroke(waves, tone, 4.2)


def _arrow(degrees):
    """An arrow turned from pointing right."""
    return lambda tone: turned(degrees, _solid("M-17-6H0V-17L19 0 0 17V6H-17Z")(tone))


_SYMBOLS = {
    "play": _solid("M-10-18 20 0-10 18Z"),
    "pause": _drawn("M-9-14V14M9-14V14", 10),
    "home": _solid("M-20 0 0-19 20 0H14V18H5V6H-5V18H-14V0Z"),
    "close": _drawn("M-13-13 13 13M13-13-13 13", 9),
    "tick": _drawn("M-16 1-5 13 16-12", 9),
    "plus": _drawn("M-16 0H16M0-16V16", 9),
    "right": _arrow(0), "down": _arrow(90), "left": _arrow(180), "up": _arrow(270),
    "replay": lambda tone: stroke("M15 6A16 16 0 1 1 8-14", tone, 7) + _solid("M4-5 19-6 14-21Z")(tone),
    "help": lambda tone: text("?", 54, tone, line=0, bold=1),
    "menu": lambda tone: around(4, box(15, 15, tone, 10, 10, 4, 0)),
    "gear": lambda tone: stroke(circle_path(12), tone, 9) + around(8, box(9, 9, tone, 0, -18.5, 2.5, 0)),
    "sound": _speaker("M6-7Q11 0 6 7M13-14Q23 0 13 14"),
    "mute": _speaker("M8-7 21 7M21-7 8 7"),
    "globe": _drawn(circle_path(21) + "M0-21C-14-10-14 10 0 21 14 10 14-10 0-21M-19-7H19M-19 7H19", 3.4),
    "star": _solid(star_path(22)),
    "note": lambda tone: stroke("M-6 12V-14L15-18V8", tone, 5) + dot(7.5, tone, -11, 13) + dot(7.5, tone, 10, 9),
}


def symbol(name, tone=PAPER):
    """One of the control symbols, about 44 across."""
    return _SYMBOLS[name](tone)


def disc(colour, sign=None, radius=40):
    """A glossy control with a white symbol, given by name."""
    mark = at(0.8, 2.2, symbol(sign, colour.dark)) + symbol(sign) if sign else ""
    return scaled(radius / 41, circle(41, FELT, line=min(3.5, 190 / radius)),
                  circle(34, colour, line=1.2, ink=colour.dark),
                  shape("M-28-9A29.5 29.5 0 0 1 28-9Q0-19-28-9Z", PAPER, 0, opacity=0.32), mark)


def star(radius=40, colour=SUN):
    """A plump, faceted star."""
    facets = around(5, shape("M0 0V-44L13-18Z", colour.dark, 0, opacity=0.22))
    return scaled(radius / 40, patterned(star_path(44, rounding=0.17), colour, facets, line=min(4.5, 140 / radius)),
                  stroke("M-24-9-11-12-4-25", PAPER, 3.5, 0.75))


def sparkle(radius=12, colour=PAPER, x=0, y=0):
    """A four-pointed twinkle."""
    return at(x, y, shape("M0-12Q2-2 12 0 2 2 0 12-2 2-12 0-2-2 0-12Z", colour, 0), scale=radius / 12)


def coin(radius=30):
    """A gold coin stamped with a star."""
    return scaled(radius / 30, circle(30, SUN, line=min(4, 95 / radius)), circle(22, SUN.mid, line=2.2, ink=SUN.dark),
                  at(0.8, 2.4, shape(star_path(17), ORANGE.dark, 0)), at(0, 0.8, shape(star_path(17), SUN.light, 0)),
                  highlight(33))


def hand(cuff=SKY):
    """A hand pointing up and left, 120 x 120, with its fingertip at (-50, -50)."""
    palm = ("M-10 8V-60A10.5 10.5 0 0 1 11-60V-24C14-34 28-32 28-19 32-27 44-24 43-11 48-17 57-13 56-2V14"
            "C56 30 46 36 44 46H2C-4 34-20 24-32 4-38-8-24-16-10 8Z")
    return at(-7.5, -7, shape(palm, SKIN), stroke("M11-24V-8M28-19V-5M43-11V-2", INK, 2.6),
              box(11, 12, SKIN.light, 0.5, -59, 5, 1.2, SKIN.dark), box(54, 17, cuff, 23, 51, 7),
              circle(3.6, SUN, 38, 51, 1.8, BARK.dark), turn=-45, scale=0.86)
