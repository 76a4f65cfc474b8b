#!/usr/bin/env python3
"""Writes the hand-made pictures of fuzz/seeds/picture: python3 fuzz/seeds/picture.py [folder].

Each is a file that mutation seldom builds and that costs a reader far more than its size: a chunk that claims
gigabytes, text that inflates, many chunks, a header that claims a huge picture, and JPEGs of many scans. They
need zlib and cjpeg, nothing else, and come out the same on every run.
"""

import os
import struct
import subprocess
import sys
import tempfile
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
GREY, RGBA = 0, 6


def chunk(kind, data, claimed=None):
    length = len(data) if claimed is None else claimed
    return struct.pack(">I", length) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, *extra, depth=8, colour=RGBA, rows=None):
    """A PNG whose pixels are all zero, with the given chunks before them."""
    header = chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0))
    channels = {GREY: 1, RGBA: 4}[colour]
    row = b"\0" * (1 + (width * channels * depth + 7) // 8)
    pixels = zlib.compress(row * (height if rows is None else rows), 9)
    return SIGNATURE + header + b"".join(extra) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def text(key, words):
    return chunk(b"tEXt", key + b"\0" + words)


def packed_text(key, size):
    return chunk(b"zTXt", key + b"\0\0" + zlib.compress(b"a" * size, 9))


def portable_greymap(width, height, level=128):
    return b"P5 %d %d 255\n" % (width, height) + bytes([level]) * (width * height)


def cjpeg(image, *options, scans=None):
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as script:
        if scans is not None:
            script.write(scans)
            script.flush()
            options += ("-scans", script.name)
        return subprocess.run(["cjpeg", *options], input=image, stdout=subprocess.PIPE, check=True).stdout


def segments(jpeg):
    """The pieces of a JPEG from its first marker on: each marker segment, and each scan with its data."""
    at = 2
    while at < len(jpeg):
        marker = jpeg[at + 1]
        if marker == 0xD9:
            yield marker, jpeg[at:]
            return
        end = at + 2 + struct.unpack(">H", jpeg[at + 2:at + 4])[0]
        if marker == 0xDA:
            # The data runs to the next marker that is neither a stuffed byte nor a restart.
            while not (jpeg[end] == 0xFF and jpeg[end + 1] != 0 and not 0xD0 <= jpeg[end + 1] <= 0xD7):
                end += 1
        yield marker, jpeg[at:end]
        at = end


def frame(marker):
    return 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC)


def claiming(jpeg, width, height):
    """The header of a JPEG, up to and with its first scan's header but none of its data, claiming another size."""
    head = b"\xff\xd8"
    for marker, piece in segments(jpeg):
        if frame(marker):
            piece = piece[:5] + struct.pack(">HH", height, width) + piece[9:]
        if marker == 0xDA:
            return head + piece[:2 + struct.unpack(">H", piece[2:4])[0]]
        head += piece


def every_bit_alone(width, height, finest=13):
    """A legal progressive JPEG, arithmetically coded, whose every bit of every coefficient has a scan of its own.

    The picture is even grey: every scan of a component then carries the same data as the first or the second
    of its scans that cjpeg made."""
    components = range(3)
    script = "0,1,2: 0 0 0 0;\n" + "".join(f"{c}: 1 1 0 10;\n{c}: 1 1 10 9;\n" for c in components)
    made = cjpeg(b"P6 %d %d 255\n" % (width, height) + bytes([128]) * (3 * width * height), "-arithmetic",
                 "-sample", "1x1,1x1,1x1", scans=script)
    pieces = list(segments(made))
    scans = [piece for marker, piece in pieces if marker == 0xDA]
    header = b"".join(piece for marker, piece in pieces[:pieces.index((0xDA, scans[0]))])
    jpeg = b"\xff\xd8" + header + scans[0]
    for component in components:
        first, refined = scans[1 + 2 * component], scans[2 + 2 * component]
        for index in range(1, 64):
            jpeg += first[:7] + bytes([index, index, finest]) + first[10:]
            jpeg += b"".join(refined[:7] + bytes([index, index, (bit + 1) << 4 | bit]) + refined[10:]
                             for bit in reversed(range(finest)))
    return jpeg + b"\xff\xd9"


def repeated_scans(jpeg, times):
    """A progressive JPEG whose last scan comes again and again, a repeat that libjpeg only warns of."""
    last = jpeg.rindex(b"\xff\xda")
    return jpeg[:-2] + jpeg[last:-2] * times + b"\xff\xd9"


def seeds(width=4096, height=2048):
    """The seeds, by name. The sizes of the JPEGs of many scans are the largest that a reader should take."""
    return {
        "claimed-text.png": png(16, 16, chunk(b"tEXt", b"Comment\0", claimed=2**31 - 1)),
        "packed-text.png": png(16, 16, packed_text(b"Comment", 8 << 20)),
        "many-texts.png": png(16, 16, *[text(b"k", b"%d" % n) for n in range(1100)]),
        "huge.png": png(8192, 8192, depth=1, colour=GREY),
        "huge-claimed.png": png(8192, 8192, colour=RGBA, rows=1),
        "huge-claimed.jpg": claiming(cjpeg(portable_greymap(8, 8)), 8192, 8192),
        "huge.jpg": cjpeg(portable_greymap(8192, 8192), "-grayscale", "-arithmetic"),
        "many-scans.jpg": every_bit_alone(width, height),
        "repeated-scans.jpg": repeated_scans(cjpeg(portable_greymap(width, height), "-grayscale", "-progressive",
                                                   "-arithmetic"), 2000),
    }


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                "picture")
    os.makedirs(folder, exist_ok=True)
    for name, content in seeds().items():
        with open(os.path.join(folder, name), "wb") as file:
            file.write(content)


if __name__ == "__main__":
    main()
