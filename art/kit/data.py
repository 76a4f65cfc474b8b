"""Assets that are text: property lists and particle descriptions."""

import plistlib

from .palette import Colour
from .registry import asset

_PARTICLE_KEYS = frozenset("""
    picture capacity rate duration life lifeSpread angle angleSpread speed speedSpread gravityX gravityY areaX areaY
    startSize startSizeSpread endSize endSizeSpread rotationSpread spin spinSpread colours startOpacity endOpacity
    fadeFrom additive""".split())


def text_file(name, content):
    """Registers a UTF-8 file."""
    asset(name, content, lambda path: path.write_bytes(content.encode()))


def property_list(name, value):
    """Registers an XML property list of dictionaries, lists, strings, numbers and booleans."""
    text_file(name, plistlib.dumps(value).decode())


def particles(name, **settings):
    """Registers a particle description; art/README.md explains the settings."""
    if unknown := settings.keys() - _PARTICLE_KEYS:
        raise ValueError(f"{name}: unknown particle settings {sorted(unknown)}")
    if "colours" in settings:
        settings["colours"] = [colour.mid if isinstance(colour, Colour) else colour for colour in settings["colours"]]
    property_list(name, settings)
