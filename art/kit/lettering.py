"""Outlined text in any of the game's scripts, and bitmap fonts."""

import ctypes
import functools
import math
import subprocess
from pathlib import Path
from xml.sax.saxutils import escape

from .data import text_file
from .document import picture
from .palette import INK, PAPER, SUN, Colour, linear
from .shapes import at

_LATIN_FAMILY = "Andika"
_CJK_FAMILY = "WenQuanYi Micro Hei"
_SCRIPT_FAMILIES = ((0x600, 0x6FF, "Noto Sans Arabic"), (0x900, 0x97F, "Noto Sans Devanagari"),
                    (0x2E80, 0xFFEF, _CJK_FAMILY))
_CAPITAL_HEIGHT = 0.71
_EM = 1000


def _family(words):
    """Chooses the face by the script of the words."""
    for first, last, family in _SCRIPT_FAMILIES:
        if any(first <= ord(character) <= last for character in words):
            return family
    return _LATIN_FAMILY


@functools.cache
def _harfbuzz():
    """Loads the shaping library, which measures text just as the renderer sets it."""
    library = ctypes.CDLL("libharfbuzz.so.0")
    handle = type("Handle", (ctypes.c_void_p,), {})
    for maker in ("hb_blob_create_from_file", "hb_face_create", "hb_font_create", "hb_buffer_create"):
        getattr(library, maker).restype = handle
    library.hb_buffer_get_glyph_positions.restype = ctypes.POINTER(ctypes.c_int32 * 5)
    return library


@functools.cache
def _font(family):
    """Opens the bold face of a family for measuring."""
    library = _harfbuzz()
    file = subprocess.run(["fc-match", "-f", "%{file}", f"{family}:bold"], stdout=subprocess.PIPE, check=True).stdout
    font = library.hb_font_create(library.hb_face_create(library.hb_blob_create_from_file(file), 0))
    library.hb_font_set_scale(font, _EM, _EM)
    return font


def text_width(words, size):
    """How wide a line of text is, without its outline."""
    library = _harfbuzz()
    buffer, count = library.hb_buffer_create(), ctypes.c_uint()
    library.hb_buffer_add_utf8(buffer, words.encode(), -1, 0, -1)
    library.hb_buffer_guess_segment_properties(buffer)
    library.hb_shape(_font(_family(words)), buffer, None, 0)
    positions = library.hb_buffer_get_glyph_positions(buffer, ctypes.byref(count))
    width = sum(positions[index][0] for index in range(count.value))
    library.hb_buffer_destroy(buffer)
    return width * size / _EM


def text(words, size, fill=PAPER, x=0, y=0, line=None, ink=INK, fit=None, bold=0):
    """One line of outlined text whose capitals are centred on (x, y); it shrinks to be no wider than fit."""
    words, family = str(words), _family(str(words))
    if fit:
        size *= min(1, fit / text_width(words, size))
    line = max(2, size / 13) if line is None else line
    # The Chinese, Japanese and Korean face has no bold of its own.
    bold += size / 60 if family == _CJK_FAMILY else 0
    paint = linear(fill.light, fill.mid, fill.mid, fill.dark) if isinstance(fill, Colour) else fill
    strokes = [(ink, line + bold)] * (line > 0) + [(paint, bold)]
    weight = "normal" if family == _CJK_FAMILY else "bold"
    layers = "".join(f'<text x="{x:g}" y="{y + size * _CAPITAL_HEIGHT / 2:.1f}" fill="{tone}" stroke="{tone}" '
                     f'stroke-width="{2 * spread:.1f}">{escape(words)}</text>' for tone, spread in strokes)
    return (f'<g font-family="{family}, {_LATIN_FAMILY}" font-weight="{weight}" font-size="{size:.1f}" '
            f'text-anchor="middle">{layers}</g>')


def headline(words, size, colour=SUN, x=0, y=0, fit=None):
    """Fat, raised lettering for titles and big digits; it is about size / 5 wider than its text."""
    if fit:
        size *= min(1, fit / (text_width(str(words), size) + size / 5))
    bold, line, depth = size / 70, max(2.5, size / 24), size / 20
    return (text(words, size, INK, x, y + depth, line, bold=bold) + text(words, size, INK, x, y, line, bold=bold)
            + text(words, size, colour.dark, x, y + depth * 0.7, 0, bold=bold)
            + text(words, size, colour.light, x, y - depth * 0.25, 0, bold=bold)
            + text(words, size, linear(colour.light, colour.mid, colour.mid), x, y, 0, bold=bold))


def bitmap_font(name, characters, size, fill=PAPER, line=None, tracking=1, space=None):
    """Registers a text-format .fnt and its page; tracking is added to every advance, space replaces the blank's."""
    characters = sorted(set(characters + " "))
    margin = math.ceil(size / 6)
    line_height = round(size * 1.2)
    cell_width = math.ceil(max(text_width(character, size) for character in characters)) + 2 * margin + 2
    cell_height = line_height + 2 * margin + 2
    columns = math.ceil(math.sqrt(len(characters)))
    page = f"{Path(name).stem}_page.png"
    lines = [f"common lineHeight={line_height} base={round((line_height + size * _CAPITAL_HEIGHT) / 2)}",
             f'page id=0 file="{page}"']
    glyphs = []
    for index, character in enumerate(characters):
        left, top = index % columns * cell_width, index // columns * cell_height
        natural = round(text_width(character, size))
        advance = space if character == " " and space else natural + tracking
        width, height = natural + 2 * margin, line_height + 2 * margin
        glyphs.append(at(left + width / 2, top + height / 2, text(character, size, fill, line=line)))
        lines.append(f"char id={ord(character)} x={left} y={top} width={width} height={height} "
                     f"xoffset={-margin} yoffset={-margin} xadvance={advance}")
    picture(page, columns * cell_width, math.ceil(len(characters) / columns) * cell_height, *glyphs)
    text_file(name, "\n".join(lines) + "\n")
