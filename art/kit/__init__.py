"""The drawing kit; art/README.md is its catalogue."""

from .document import define, picture, sprite
from .registry import asset
