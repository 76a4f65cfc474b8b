"""The list of everything to build. Source modules add to it as they are imported."""

import functools
import hashlib
import inspect
import sys
from pathlib import Path
from typing import Callable, NamedTuple


class Asset(NamedTuple):
    """One file of the game: who asked for it, what identifies its content, and how to write it."""

    module: str
    digest: str
    make: Callable[[Path], None]


ASSETS = {}


@functools.cache
def _source_digest(source_file):
    """Hashes a tool's source, so that changing the tool rebuilds what it makes."""
    return hashlib.sha256(Path(source_file).read_bytes()).digest()


def _module_being_imported():
    """Names the module whose top level led to this call."""
    frame = sys._getframe()
    while frame.f_back and frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return frame.f_globals["__name__"]


def asset(name, recipe, make):
    """Registers a file that make(path) writes. The recipe and the source file of make must fully determine it.

    The path is a pathlib.Path in an empty folder of its own, where make may leave intermediate files.
    """
    module = _module_being_imported()
    if name in ASSETS:
        raise ValueError(f'"{name}" is registered by both {ASSETS[name].module} and {module}')
    tool = make.func if isinstance(make, functools.partial) else make
    content = recipe.encode() if isinstance(recipe, str) else recipe
    digest = hashlib.sha256(_source_digest(inspect.getfile(tool)) + content).hexdigest()[:32]
    ASSETS[name] = Asset(module, digest, make)
