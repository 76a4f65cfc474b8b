"""Outlined shapes, path data, placing and lighting. Everything returns SVG text; y runs downwards."""

import math
import random

from .document import define
from .palette import INK, PAPER, Colour, radial

LINE = 3.5


def _paint(fill, line, ink, opacity):
    """Writes the fill and outline attributes of a shape."""
    attributes = f'fill="{fill.gloss if isinstance(fill, Colour) else fill}"'
    if line:
        attributes += f' stroke="{ink}" stroke-width="{line:g}"'
    if opacity == 1:
        return attributes
    # Plain opacity costs the renderer a layer as large as the whole picture.
    return f'{attributes} fill-opacity="{opacity:g}" stroke-opacity="{opacity:g}"'


def _tone(colour):
    """The flat tone that stands for a colour."""
    return colour.mid if isinstance(colour, Colour) else colour


def shape(outline, fill, line=LINE, ink=INK, opacity=1):
    """A filled, outlined path; holes are cut by the even-odd rule."""
    return f'<path d="{outline}" fill-rule="evenodd" {_paint(fill, line, ink, opacity)}/>'


def ellipse(rx, ry, fill, x=0, y=0, line=LINE, ink=INK, opacity=1):
    """An outlined ellipse."""
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" {_paint(fill, line, ink, opacity)}/>'


def circle(radius, fill, x=0, y=0, line=LINE, ink=INK, opacity=1):
    """An outlined circle."""
    return ellipse(radius, radius, fill, x, y, line, ink, opacity)


def dot(radius, fill, x=0, y=0, opacity=1):
    """A circle without an outline."""
    return circle(radius, fill, x, y, line=0, opacity=opacity)


def box(width, height, fill, x=0, y=0, corner=10, line=LINE, ink=INK, opacity=1):
    """An outlined, rounded rectangle centred on (x, y)."""
    return shape(box_path(width, height, corner, x, y), fill, line, ink, opacity)


def area(left, top, width, height, fill, opacity=1):
    """A plain rectangle placed by its top left corner."""
    return f'<rect x="{left:g}" y="{top:g}" width="{width:g}" height="{height:g}" {_paint(fill, 0, INK, opacity)}/>'


def stroke(outline, colour=INK, width=LINE, opacity=1, dash=None):
    """A line with round ends; dash is like "10 8"."""
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<path d="{outline}" fill="none" stroke="{_tone(colour)}" stroke-width="{width:g}" '
            f'stroke-opacity="{opacity:g}"{dashes}/>')


def tube(outline, colour, width, line=3):
    """A thick, outlined line: a stem, rope, hose or limb."""
    sheen = ""
    if isinstance(colour, Colour):
        sheen = at(-width / 7, -width / 7, stroke(outline, colour.light, width / 3.5, 0.7))
    return stroke(outline, INK, width + 2 * line) + stroke(outline, colour, width) + sheen


def stitches(outline, colour, width=3):
    """A running stitch."""
    return stroke(outline, colour, width, dash=f"{width * 3.2:g} {width * 3:g}")


def polar(radius, degrees):
    """The point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def _point(point):
    """Writes one point of path data."""
    return f"{point[0]:.1f} {point[1]:.1f}"


def box_path(width, height, corner=10, x=0, y=0):
    """Path data of a rounded rectangle."""
    corner = min(corner, width / 2, height / 2)
    across, down, arc = width - 2 * corner, height - 2 * corner, f"a{corner:g} {corner:g} 0 0 1"
    return (f"M{x - across / 2:g} {y - height / 2:g}h{across:g}{arc} {corner:g} {corner:g}v{down:g}"
            f"{arc} {-corner:g} {corner:g}h{-across:g}{arc} {-corner:g} {-corner:g}v{-down:g}"
            f"{arc} {corner:g} {-corner:g}Z")


def circle_path(radius, x=0, y=0):
    """Path data of a circle."""
    return box_path(2 * radius, 2 * radius, radius, x, y)


def points_path(points, rounding=0):
    """Path data of a closed polygon; rounding (0 to 0.5) is the share of each side that its corners take."""
    def towards(corner, other):
        return _point([a + (b - a) * rounding for a, b in zip(corner, other)])

    corners = [f"{towards(corner, points[index - 1])}Q{_point(corner)} "
               f"{towards(corner, points[(index + 1) % len(points)])}" for index, corner in enumerate(points)]
    return "M" + "L".join(corners) + "Z"


def polygon_path(radius, sides, rounding=0.12):
    """Path data of a regular polygon with a corner at the top."""
    return points_path([polar(radius, 360 * index / sides) for index in range(sides)], rounding)


def star_path(radius, points=5, inner=0.54, rounding=0.14):
    """Path data of a star; many points and an inner of about 0.8 make a cog."""
    return points_path([polar(radius * (inner if index % 2 else 1), 180 * index / points)
                        for index in range(2 * points)], rounding)


def scallop_path(radius, lobes=8):
    """Path data of a flower-like disc."""
    half = math.pi / lobes
    notch = radius / (math.cos(half) + 0.72 * math.sin(half))
    lobe = 1.05 * notch * math.sin(half)
    notches = [_point(polar(notch, 360 * (index + 0.5) / lobes)) for index in range(lobes + 1)]
    return "M" + f"A{lobe:.1f} {lobe:.1f} 0 0 1 ".join(notches) + "Z"


def heart_path(radius):
    """Path data of a heart."""
    values = (0, 0.98, -0.5, 0.66, -1, 0.22, -1, -0.32, -1, -0.95, -0.24, -1.1, 0, -0.6,
              0.24, -1.1, 1, -0.95, 1, -0.32, 1, 0.22, 0.5, 0.66, 0, 0.98)
    return ("M{} {}C" + "{} " * 24 + "Z").format(*(round(value * radius, 1) for value in values))


def blob_path(rx, ry, seed=0, wobble=0.14, corners=9):
    """Path data of an irregular, smooth oval."""
    chance = random.Random(seed)
    points = [polar(1.06 + chance.uniform(-wobble, wobble), 360 * index / corners) for index in range(corners)]
    return points_path([(x * rx, y * ry) for x, y in points], 0.5)


def wave_path(left, right, y, height=10, length=128):
    """Open path data of a wavy line."""
    return (f"M{left:g} {y:g}q{length / 4:g} {-2 * height:g} {length / 2:g} 0"
            + f"t{length / 2:g} 0" * math.ceil(2 * (right - left) / length - 1))


def at(x, y, *body, scale=1, turn=0, flip=False):
    """Places things: mirrored if flip, scaled by a number or a pair, turned clockwise, then moved to (x, y)."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) '
            f'scale({-across if flip else across:.3f} {down:.3f})">{"".join(body)}</g>')


def scaled(scale, *body):
    """Scales things about the origin."""
    return at(0, 0, *body, scale=scale)


def turned(degrees, *body):
    """Turns things clockwise about the origin."""
    return at(0, 0, *body, turn=degrees)


def mirrored(*body):
    """Things together with their mirror image, left and right."""
    return "".join(body) + at(0, 0, *body, flip=True)


def around(count, *body):
    """Copies of things turned evenly about the origin."""
    return "".join(turned(360 * index / count, *body) for index in range(count))


def faded(opacity, *body):
    """Makes things see-through as one."""
    return f'<g opacity="{opacity:g}">{"".join(body)}</g>'


def clipped(outline, *body):
    """Shows only what lies inside the path data."""
    clip = define("clipPath", "", f'<path d="{outline}" clip-rule="evenodd"/>')
    return f'<g clip-path="{clip}">{"".join(body)}</g>'


def patterned(outline, fill, *pattern, line=LINE):
    """A shape with stripes, spots or a whole scene inside its outline."""
    return shape(outline, fill, line=0) + clipped(outline, *pattern) + shape(outline, "none", line)


def _filtered(primitives, body):
    """Applies filter primitives, leaving room around the things for the result."""
    effect = define("filter", 'x="-1" y="-1" width="3" height="3"', primitives)
    return f'<g filter="{effect}">{"".join(body)}</g>'


def _cast(blur, dx, dy, tone, opacity):
    """Filter primitives that make a blurred, shifted, tinted silhouette."""
    red, green, blue = (round(channel / 255, 3) for channel in bytes.fromhex(tone[1:]))
    return (f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur:g}"/><feOffset dx="{dx:g}" dy="{dy:g}"/>'
            f'<feColorMatrix values="0 0 0 0 {red} 0 0 0 0 {green} 0 0 0 0 {blue} 0 0 0 {opacity:g} 0"/>')


_UNDER_SOURCE = '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'


def shadowed(*body, lift=3, opacity=0.38):
    """Things with a soft shadow, which reaches about 2 x lift beyond them."""
    return _filtered(_cast(lift * 0.6, lift / 2, lift, "#2a160c", opacity) + _UNDER_SOURCE, body)


def haloed(*body, colour=PAPER, reach=6):
    """Things with light around their edge."""
    return _filtered(_cast(reach / 2, 0, 0, _tone(colour), 2.2) + _UNDER_SOURCE, body)


def silhouette(*body, colour="#2a160c", blur=0.01, opacity=1):
    """Only the flat shape of things: a shadow on its own, or distant scenery."""
    return _filtered(_cast(blur, 0, 0, _tone(colour), opacity), body)


def glow(radius, colour=PAPER, x=0, y=0, opacity=1, squash=1):
    """A soft patch of light or shade, drawn without a filter."""
    tone = _tone(colour)
    fill = radial((0, tone, opacity), (0.45, tone, round(opacity * 0.6, 3)), (1, tone, 0))
    return ellipse(radius, radius * squash, fill, x, y, line=0)


def ground_shadow(radius, x=0, y=0):
    """The shade under something that stands on the ground."""
    return glow(radius, "#2a160c", x, y, opacity=0.45, squash=0.25)


def highlight(radius, x=0, y=0, opacity=0.7):
    """The white glint at the upper left of a round thing of this radius."""
    reach = radius * 0.78
    arc = f"M{_point(polar(reach, -68))}A{reach:.1f} {reach:.1f} 0 0 1 {_point(polar(reach, -26))}"
    return at(x, y, stroke(arc, PAPER, max(2, radius / 9), opacity))


def ball(radius, colour, x=0, y=0, line=LINE):
    """A glossy sphere with its glint."""
    return circle(radius, colour, x, y, line) + highlight(radius, x, y)


def scatter(width, height, count, draw, seed=0, wrap=0, avoid=None):
    """Spreads draw(chance) evenly but irregularly over a rectangle whose top left corner is the origin.

    Things within wrap of an edge are repeated across it, so that the rectangle tiles. avoid(x, y) keeps places free.
    """
    chance = random.Random(seed)
    columns = max(1, round(math.sqrt(count * width / height)))
    rows = max(1, round(count / columns))
    things = []
    for cell in range(columns * rows):
        x = (cell % columns + chance.random()) * width / columns
        y = (cell // columns + chance.random()) * height / rows
        if avoid and avoid(x, y):
            continue
        thing = draw(chance)
        things += [f'<g transform="translate({x + dx:.0f} {y + dy:.0f})">{thing}</g>'
                   for dx in (-width, 0, width) if -wrap <= x + dx < width + wrap
                   for dy in (-height, 0, height) if -wrap <= y + dy < height + wrap]
    return "".join(things)


def tile(width, height, *body):
    """A fill that repeats a small drawing."""
    return define("pattern", f'width="{width}" height="{height}" patternUnits="userSpaceOnUse"', "".join(body))
