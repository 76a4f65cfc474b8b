"""The drawing kit; art/README.md is its catalogue."""

from .bodies import shape_body
from .buttons import *
from .controls import *
from .creatures import *
from .data import particles, property_list, text_file
from .document import define, picture, sprite
from .foliage import *
from .grounds import *
from .lettering import bitmap_font, headline, text, text_width
from .palette import *
from .registry import asset
from .sewing import *
from .shapes import *
