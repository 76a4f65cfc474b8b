#!/usr/bin/env python3
"""Lays built pictures out on one labelled contact sheet, for looking at them."""

import argparse
import base64
import math
import struct
import sys
from pathlib import Path
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True

from kit.document import document  # noqa: E402
from kit.raster import render_png  # noqa: E402

SHEET_WIDTH = 1600
GAP = 8
LABEL_HEIGHT = 28
NARROWEST_CELL = 104


def picture_size(data):
    """Reads (width, height) from the header of a PNG or JPEG file."""
    if data.startswith(b"\x89PNG"):
        return struct.unpack(">II", data[16:24])
    offset = 2
    while data[offset + 1] not in (0xC0, 0xC2):
        offset += 2 + int.from_bytes(data[offset + 2:offset + 4], "big")
    return struct.unpack(">HH", data[offset + 5:offset + 9])[::-1]


def cell(path, largest):
    """Returns (width, height, SVG) of one picture with its frame, name and size."""
    data = path.read_bytes()
    real_width, real_height = picture_size(data)
    scale = min(1, largest / max(real_width, real_height))
    width, height = math.ceil(real_width * scale), math.ceil(real_height * scale)
    kind = "png" if path.suffix == ".png" else "jpeg"
    body = (f'<rect width="{width}" height="{height}" fill="#fff" fill-opacity=".18"/>'
            f'<image width="{width}" height="{height}" '
            f'xlink:href="data:image/{kind};base64,{base64.b64encode(data).decode()}"/>'
            f'<g font-family="Andika" font-size="11"><text y="{height + 12}">{escape(path.stem)}</text>'
            f'<text y="{height + 24}">{real_width} x {real_height}</text></g>')
    return max(width, NARROWEST_CELL, 6 * len(path.stem)), height + LABEL_HEIGHT, body


def main():
    """Writes the sheet."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path)
    parser.add_argument("patterns", nargs="+", help="file names with wildcards, such as 'Food*'")
    parser.add_argument("--assets", type=Path, default=Path(__file__).resolve().parent.parent / "build" / "assets")
    parser.add_argument("--largest", type=int, default=390, help="larger pictures are shrunk to this")
    parser.add_argument("--ground", default="#b9c4b0", help="the sheet's colour")
    arguments = parser.parse_args()
    paths = [path for pattern in arguments.patterns for path in sorted(arguments.assets.glob(pattern))
             if path.suffix in (".png", ".jpg")]
    if not paths:
        sys.exit("no picture matches")

    x, y, row_height, cells = GAP, GAP, 0, []
    for path in dict.fromkeys(paths):
        width, height, body = cell(path, arguments.largest)
        if x + width > SHEET_WIDTH:
            x, y, row_height = GAP, y + row_height + GAP, 0
        cells.append(f'<g transform="translate({x} {y})">{body}</g>')
        x, row_height = x + width + GAP, max(row_height, height)
    ground = f'<rect width="100%" height="100%" fill="{arguments.ground}"/>'
    arguments.out.write_bytes(render_png(document(SHEET_WIDTH, y + row_height + GAP, ground + "".join(cells))))


if __name__ == "__main__":
    main()
