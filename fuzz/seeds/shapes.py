#!/usr/bin/env python3
"""Writes the hand-made shape files of fuzz/seeds/shapes: bodies of many fixtures or polygons, and shapes too
small to turn. Usage: fuzz/seeds/shapes.py [FOLDER], or with --body NAME [--fixtures F] [--polygons N] to write a
file of one body of F fixtures of N small polygons each to standard output, in place of a shape file of the game."""

import argparse
import sys
from pathlib import Path

TRIANGLE = ("{0,0}", "{32,0}", "{0,32}")


def polygon(points=TRIANGLE):
    return "<array>" + "".join(f"<string>{point}</string>" for point in points) + "</array>"


def fixture(kind="POLYGON", density="1", polygons=(), circle=None):
    """A fixture of the given polygons, or a circle given as (radius, position)."""
    body = f"<key>fixture_type</key><string>{kind}</string><key>density</key><real>{density}</real>"
    if circle:
        radius, position = circle
        body += (f"<key>circle</key><dict><key>radius</key><real>{radius}</real>"
                 f"<key>position</key><string>{{{position}}}</string></dict>")
    else:
        body += "<key>polygons</key><array>" + "".join(polygons) + "</array>"
    return "<dict>" + body + "</dict>"


def shape_file(bodies):
    """A file of the given bodies, each a name and a list of fixtures."""
    listed = "".join(f"<key>{name}</key><dict><key>anchorpoint</key><string>{{0.5,0.5}}</string>"
                     f"<key>fixtures</key><array>{''.join(fixtures)}</array></dict>" for name, fixtures in bodies)
    return ("<plist><dict><key>metadata</key><dict><key>format</key><integer>1</integer><key>ptm_ratio</key>"
            f"<real>32</real></dict><key>bodies</key><dict>{listed}</dict></dict></plist>\n")


SEEDS = {
    # Each polygon is a fixture that overlaps all the others, so that Box2D's broad phase pairs every two.
    "many-polygons.plist": [("heap", [fixture(polygons=[polygon()] * 4500)])],
    "many-fixtures.plist": [("heap", [fixture(polygons=[polygon()] * 15)] * 300)],
    # Each passes the material's bounds, but its resistance to turning is nothing in floats.
    "tiny-circle.plist": [("dust", [fixture("CIRCLE", "1", circle=("3.2e-9", "0,0"))]),
                          ("light-dust", [fixture("CIRCLE", "0.001", circle=("1e-8", "0,0"))])],
    "tiny-polygon.plist": [("splinter", [fixture(density="0.001", polygons=[polygon(("{0,0}", "{0.5,0}",
                                                                                      "{0,0.5}"))])])],
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", nargs="?", default=Path(__file__).parent / "shapes", type=Path)
    parser.add_argument("--body")
    parser.add_argument("--fixtures", type=int, default=1)
    parser.add_argument("--polygons", type=int, default=30000)
    arguments = parser.parse_args()
    if arguments.body:
        parts = fixture(density="2", polygons=[polygon()] * arguments.polygons)
        sys.stdout.write(shape_file([(arguments.body, [parts] * arguments.fixtures)]))
        return
    arguments.folder.mkdir(exist_ok=True)
    for name, bodies in SEEDS.items():
        (arguments.folder / name).write_text(shape_file(bodies))


if __name__ == "__main__":
    main()
