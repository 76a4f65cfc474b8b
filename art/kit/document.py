"""Pictures: an SVG body and the definitions that it refers to become a registered file."""

import functools
import hashlib
import re

from .raster import write_picture
from .registry import asset

_DEFINITIONS = {}
_REFERENCE = re.compile(r"#(def[0-9a-f]{10})")


@functools.cache
def define(tag, attributes, content=""):
    """Declares a gradient, filter, clip path, mask or pattern and returns the "url(#...)" that refers to it."""
    key = "def" + hashlib.sha256(f"{tag} {attributes} {content}".encode()).hexdigest()[:10]
    _DEFINITIONS[key] = f'<{tag} id="{key}" {attributes}>{content}</{tag}>'
    return f"url(#{key})"


def _definitions_for(body):
    """Collects the definitions that a body refers to, directly or through other definitions."""
    used, pending = set(), [body]
    while pending:
        found = set(_REFERENCE.findall(pending.pop())) - used
        used |= found
        pending += [_DEFINITIONS[key] for key in found]
    return "".join(_DEFINITIONS[key] for key in sorted(used))


def document(width, height, body):
    """Wraps a body, whose origin is the top left corner, into a whole SVG document."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" '
            f'height="{height}" stroke-linejoin="round" stroke-linecap="round" color-interpolation-filters="sRGB">'
            f'<defs>{_definitions_for(body)}</defs>{body}</svg>')


def picture(name, width, height, *body):
    """Registers a .png or .jpg whose origin is its top left corner, y downwards."""
    source = document(width, height, "".join(body))
    asset(name, source, functools.partial(write_picture, source))


def sprite(name, width, height, *body):
    """Registers a .png or .jpg whose origin is its centre, y downwards."""
    picture(name, width, height, f'<g transform="translate({width / 2} {height / 2})">', *body, "</g>")
