#!/usr/bin/env python3
"""Writes the hand-made faces of fuzz/seeds/true-type: small, well-formed faces whose letters cost far more to
load than any of the game's, which mutation alone seldom builds.

  deep-composites.ttf  each letter a composite nested 6 deep, of 32 parts at every level
  many-parts.ttf       the same, 4 deep
  many-points.ttf      each letter one contour of 32,000 points

Run it from anywhere; it writes into that folder, beside itself."""

import pathlib
import struct

UNITS_PER_EM = 1000
ADVANCE = 600
# Of the glyph of many points: just short of the farthest that a glyph may reach, 4 em.
WIDTH = 39 * UNITS_PER_EM // 10
# Every character that the fuzz program's lines use, and the rest of printable ASCII.
CHARACTERS = sorted(set(range(0x20, 0x7F)) | {ord(c) for c in "Élève, ça va ! 12МОЛОКО ёжأحسنت ١٢शाबाश क्ष继续加油！"})


def simple(points):
    """A glyph of one contour of curves that sweep across it and back at every point, rising by a unit in every
    40: it advances no farther than a letter, but has a great deal to fill and to outline."""
    flags = bytearray()
    xs = b""
    for point in range(points):
        # The first on the curve and the rest off it; x a 16-bit step; y a positive byte step, or no step.
        flags.append((0x01 if point == 0 else 0) | (0x04 | 0x20 if point % 40 == 0 else 0x20))
        xs += struct.pack(">h", WIDTH if point % 2 == 0 else -WIDTH)
    ys = bytes(1 for point in range(points) if point % 40 == 0)
    header = struct.pack(">hhhhh", 1, 0, 0, WIDTH, points // 40)
    return header + struct.pack(">HH", points - 1, 0) + bytes(flags) + xs + ys


def composite(part, count):
    """A glyph made of `count` copies of glyph `part`, each moved by a byte."""
    record = struct.pack(">hhhhh", -1, 0, 0, 0, 0)
    for copy in range(count):
        more = 0x0020 if copy + 1 < count else 0
        # Arguments are x and y offsets, as bytes.
        record += struct.pack(">HHbb", 0x0002 | more, part, copy % 5, 0)
    return record


def table(tag, content):
    return tag, content + b"\0" * (-len(content) % 4)


def face(glyphs, letter, depth, parts, points):
    """A face of those glyph records, the first an empty .notdef; every character is glyph `letter`."""
    loca = [0]
    glyf = b""
    for record in glyphs:
        glyf += record + b"\0" * (-len(record) % 4)
        loca.append(len(glyf))
    count = len(glyphs)

    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 3, UNITS_PER_EM, 0, 0,
                       0, -200, 1000, 800, 0, 8, 2, 1, 0)
    hhea = struct.pack(">IhhhHhhhhhh4hhH", 0x00010000, 800, -200, 0, ADVANCE, 0, 0, 1000, 1, 0, 0, 0, 0, 0, 0,
                       0, 1)
    maxp = struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, count, points, 1, points, 1, 2, 0, 0, 0, 0, 0, 0,
                       parts, depth)
    hmtx = struct.pack(">Hh", ADVANCE, 0) + struct.pack(">h", 0) * (count - 1)

    # One segment for each run of consecutive characters, each mapped through the glyph array to `letter`.
    runs = []
    for character in CHARACTERS:
        if runs and runs[-1][1] + 1 == character:
            runs[-1][1] = character
        else:
            runs.append([character, character])
    runs.append([0xFFFF, 0xFFFF])
    segments = len(runs)
    ids = []
    range_offsets = []
    for index, (first, last) in enumerate(runs):
        if first == 0xFFFF:
            range_offsets.append(0)
            continue
        # From this entry of the range offsets to the first of the run's glyph ids.
        range_offsets.append(2 * (segments - index + len(ids)))
        ids += [letter] * (last - first + 1)
    search = 2 ** (segments.bit_length() - 1)
    subtable = struct.pack(">HHHH", segments * 2, search * 2, search.bit_length() - 1, (segments - search) * 2)
    subtable += struct.pack(f">{segments}H", *(last for _, last in runs)) + struct.pack(">H", 0)
    subtable += struct.pack(f">{segments}H", *(first for first, _ in runs))
    subtable += struct.pack(f">{segments}h", *([0] * (segments - 1) + [1]))
    subtable += struct.pack(f">{segments}H", *range_offsets) + struct.pack(f">{len(ids)}H", *ids)
    subtable = struct.pack(">HHH", 4, 6 + len(subtable), 0) + subtable
    cmap = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + subtable

    tables = sorted([table(b"cmap", cmap), table(b"glyf", glyf), table(b"head", head), table(b"hhea", hhea),
                     table(b"hmtx", hmtx), table(b"loca", struct.pack(f">{count + 1}I", *loca)),
                     table(b"maxp", maxp)])
    offset = 12 + 16 * len(tables)
    directory = struct.pack(">IHHHH", 0x00010000, len(tables), 0, 0, 0)
    body = b""
    for tag, content in tables:
        directory += struct.pack(">4sIII", tag, 0, offset + len(body), len(content))
        body += content
    return directory + body


def nested(depth, parts):
    # Glyph 1 is empty; each glyph after it is made of the one before, so the last is nested `depth` deep.
    glyphs = [b"", b""] + [composite(level + 1, parts) for level in range(depth)]
    return face(glyphs, len(glyphs) - 1, depth, parts, 0)


folder = pathlib.Path(__file__).resolve().parent / "true-type"
folder.mkdir(exist_ok=True)
(folder / "deep-composites.ttf").write_bytes(nested(6, 32))
(folder / "many-parts.ttf").write_bytes(nested(4, 32))
(folder / "many-points.ttf").write_bytes(face([b"", simple(32000)], 1, 0, 0, 32000))
