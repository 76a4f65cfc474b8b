#!/usr/bin/env python3
"""Builds every picture, sound, font and text into one flat folder, redoing only what changed."""

import argparse
import importlib
import multiprocessing
import os
import shutil
import sys
import tempfile
import traceback
from pathlib import Path

sys.dont_write_bytecode = True

from kit.registry import ASSETS  # noqa: E402

SOURCE_FOLDERS = ("screens", "sound", "words")

# What the sources run or read, by the package of .ci/packages/play.txt that gives it.
FONTS, VOICES = Path("/usr/share/fonts/truetype"), Path("/usr/share/festival/voices")
NEEDS = {
    "librsvg2-bin": ["rsvg-convert"],
    "libjpeg-turbo-progs": ["cjpeg"],
    "pngquant": ["pngquant"],
    "libharfbuzz-bin": ["hb-subset"],
    "fontconfig": ["fc-match"],
    "fonts-sil-andika": [FONTS / "andika/Andika-Bold.ttf"],
    "fonts-noto-core": [FONTS / "noto/NotoSansArabic-Bold.ttf", FONTS / "noto/NotoSansDevanagari-Bold.ttf"],
    "fonts-wqy-microhei": [FONTS / "wqy/wqy-microhei.ttc"],
    "festival": ["festival"],
    "festvox-us-slt-hts": [VOICES / "us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"],
    "abcmidi": ["abc2midi"],
    "fluidsynth": ["fluidsynth"],
    "musescore-general-soundfont-small": [Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")],
    "sox": ["sox"],
    "vorbis-tools": ["oggenc"],
}


def missing_packages():
    """Names the packages of which a program is not on the path or a file is not there."""
    def found(need):
        return need.is_file() if isinstance(need, Path) else shutil.which(need)
    return [package for package, needs in NEEDS.items() if not all(map(found, needs))]


def import_sources():
    """Imports every source module, which registers its assets; tells whether all of them loaded."""
    loaded = True
    for folder in SOURCE_FOLDERS:
        for source in sorted((Path(__file__).parent / folder).glob("*.py")):
            try:
                importlib.import_module(f"{folder}.{source.stem}")
            except Exception:
                traceback.print_exc()
                loaded = False
    return loaded


def make_cached(job):
    """Makes one asset in a folder of its own and moves it into the cache; returns an error text or None."""
    name, cached = job
    try:
        with tempfile.TemporaryDirectory(dir=cached.parent, prefix="job-") as folder:
            made = Path(folder) / name
            ASSETS[name].make(made)
            os.replace(made, cached)
    except Exception:
        return f"{name} ({ASSETS[name].module}) failed:\n{traceback.format_exc()}"
    return None


def fill_cache(cached_files):
    """Makes, in parallel, whatever the cache lacks; tells whether all of it worked."""
    # Names that have the same recipe share one job.
    jobs = list({cached: (name, cached) for name, cached in cached_files.items() if not cached.exists()}.values())
    if not jobs:
        return True
    # Every core has a job of its own, so the converters' threads would only get in each other's way.
    os.environ.update(OMP_NUM_THREADS="1", RAYON_NUM_THREADS="1")
    # Forked workers inherit the registry, whose closures could not be pickled.
    with multiprocessing.get_context("fork").Pool() as pool:
        errors = [error for error in pool.imap_unordered(make_cached, jobs) if error]
    for error in errors:
        print(error, file=sys.stderr)
    return not errors


def signature(path):
    """What a copy keeps of the file it was copied from: its size and time."""
    status = path.stat()
    return status.st_size, status.st_mtime_ns


def is_copy_of(target, source):
    """Tells whether target was copied from source."""
    return target.exists() and signature(target) == signature(source)


def made_here(out, cache):
    """The files in out that are copies of something in the cache, so that this build put them there."""
    cached = {signature(path) for path in cache.iterdir() if path.is_file()}
    return [path for path in out.iterdir() if path.is_file() and signature(path) in cached]


def main():
    """Brings the output folder up to date."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder to fill; of its files, only assets that this build made and no longer makes are removed")
    parser.add_argument("--cache", type=Path, help="may be shared between builds (default: art-cache beside --out)")
    arguments = parser.parse_args()
    missing = missing_packages()
    if missing:
        print(f"The assets need these Debian packages, which are missing (see .ci/packages/play.txt): "
              f"{' '.join(missing)}", file=sys.stderr)
        return 1
    # Sounds are only written to files. SDL, which fluidsynth starts whatever it writes to, is kept from a sound server,
    # which would keep its state in the home folder and the temporary one.
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    out = arguments.out.resolve()
    cache = (arguments.cache or out.parent / "art-cache").resolve()
    out.mkdir(parents=True, exist_ok=True)
    cache.mkdir(parents=True, exist_ok=True)

    loaded = import_sources()
    cached_files = {name: cache / (entry.digest + Path(name).suffix) for name, entry in ASSETS.items()}
    made = fill_cache(cached_files)

    changed = [name for name, cached in cached_files.items() if cached.exists() and not is_copy_of(out / name, cached)]
    for name in changed:
        shutil.copy2(cached_files[name], out / name)
    # Without every source loaded, any asset could seem no longer made.
    stale = [path for path in made_here(out, cache) if loaded and path.name not in ASSETS]
    for path in stale:
        path.unlink()
    if changed or stale:
        print(f"assets: {len(changed)} updated, {len(stale)} removed, {len(ASSETS)} in all")
    return 0 if loaded and made else 1


if __name__ == "__main__":
    sys.exit(main())
