#!/usr/bin/env python3
"""Makes the hand-made sounds of fuzz/seeds/ogg, which mutation seldom builds: fuzz/seeds/ogg.py (needs sox).

- hole.ogg: a page of sound taken out of the middle, so that the pages on either side do not join;
- chain.ogg: one stream, then a second of another serial number and format;
- among.ogg: the pages of that second stream laid between the headers and the sound of the first;
- long.ogg: longer than any one read may hold;
- nothing.ogg: the headers, and then a last page that ends the sound before its first sample.

Page checksums are left as they fall: the fuzz program reads each input with every page's mended, and as it is.
among-damaged.ogg is kept as the fuzz program found it: a long sound with pages of two other streams laid among
its own and some checksums broken, which once made the decoder copy a negative length after the rewind.
"""
import os
import subprocess
import tempfile

HEADER = 27
FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ogg")


def sound(layout, recipe):
    """At the lowest quality, which keeps the files small."""
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "sound.ogg")
        subprocess.run(["sox", "-n", "-C", "-1", *layout.split(), path, "synth", *recipe.split()], check=True)
        with open(path, "rb") as made:
            return made.read()


def pages(ogg):
    """The bytes of each page, in order."""
    found, start = [], 0
    while start < len(ogg):
        segments = ogg[start + HEADER - 1]
        end = start + HEADER + segments + sum(ogg[start + HEADER:start + HEADER + segments])
        found.append(ogg[start:end])
        start = end
    return found


def write(name, ogg):
    with open(os.path.join(FOLDER, name), "wb") as out:
        out.write(ogg)


def main():
    os.makedirs(FOLDER, exist_ok=True)
    noise = pages(sound("-r 22050 -c 1", "4 whitenoise vol 0.3"))
    assert len(noise) >= 5, "too few pages of sound to lose one between two others"
    write("hole.ogg", b"".join(noise[:3] + noise[4:]))

    tone = sound("-r 22050 -c 1", "0.4 sine 440 vol 0.5")
    tune = pages(sound("-r 44100 -c 2", "0.3 sine 300 vol 0.5"))
    serial = bytes([tone[14] ^ 1]) + tone[15:18]
    other = b"".join(page[:14] + serial + page[18:] for page in tune)
    write("chain.ogg", tone + other)
    short = pages(tone)
    write("among.ogg", b"".join(short[:2]) + other + b"".join(short[2:]))

    write("long.ogg", sound("-r 8000 -c 1", "31 sine 440 vol 0.5"))

    end = bytearray(short[2][:HEADER])
    end[6:14] = bytes(8)
    end[HEADER - 1] = 0
    write("nothing.ogg", b"".join(short[:2]) + bytes(end))


if __name__ == "__main__":
    main()
