"""The game's colours. Each has a light, a middle and a dark tone, and is lit from the upper left."""

from typing import NamedTuple

from .document import define

INK = "#3b2a22"
PAPER = "#ffffff"


def mix(first, second, share=0.5):
    """Blends two "#rrggbb" tones; share is how much of the second."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def _stops(stops):
    """Writes gradient stops, each a tone (evenly spaced), (offset, tone) or (offset, tone, opacity)."""
    written = []
    for index, stop in enumerate(stops):
        offset, tone, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        written.append(f'<stop offset="{offset:.3f}" stop-color="{tone}" stop-opacity="{(opacity or [1])[0]}"/>')
    return "".join(written)


def linear(*stops, across=False):
    """A fill that runs from top to bottom, or from left to right."""
    return define("linearGradient", 'x2="1" y2="0"' if across else 'x2="0" y2="1"', _stops(stops))


def radial(*stops, x=0.5, y=0.5, reach=0.5):
    """A fill that spreads from (x, y), given as fractions of the shape's box."""
    return define("radialGradient", f'cx="{x}" cy="{y}" r="{reach}"', _stops(stops))


class Colour(NamedTuple):
    """Three tones of one hue. As a fill it is glossy; a single tone is flat."""

    light: str
    mid: str
    dark: str

    @property
    def gloss(self):
        """The fill of round things."""
        return radial((0, self.light), (0.55, self.mid), (1, self.dark), x=0.36, y=0.3, reach=0.8)

    @property
    def matt(self):
        """The fill of broad, flat things: a little lighter at the top."""
        return linear(mix(self.mid, self.light, 0.5), self.mid, mix(self.mid, self.dark, 0.4))

    @property
    def barrel(self):
        """The fill of upright cylinders."""
        return linear((0, self.mid), (0.25, self.light), (0.6, self.mid), (1, self.dark), across=True)


RED = Colour("#ff9a82", "#ee4b3e", "#b02a2c")
ORANGE = Colour("#ffcb8a", "#ff8f2e", "#cf5a14")
SUN = Colour("#fff0a0", "#ffc93c", "#e08e1b")
LIME = Colour("#f0fbb0", "#b9de4a", "#79a52a")
LEAF = Colour("#c4ec7c", "#6cc24a", "#2f8a45")
PINE = Colour("#74c070", "#35904d", "#1c5c38")
TEAL = Colour("#a5f2e2", "#2cc3b0", "#15807f")
SKY = Colour("#aee6ff", "#3fa9f0", "#2465b8")
NAVY = Colour("#7f93e0", "#3d4fa8", "#232b66")
PLUM = Colour("#dcb6ff", "#9b62e0", "#6238a8")
PINK = Colour("#ffd3e4", "#ff82b2", "#d2477f")
BARK = Colour("#c98f5e", "#8d5a36", "#57341f")
TOFFEE = Colour("#f3c084", "#cf8540", "#93521f")
WOOD = Colour("#fbe6bd", "#f0cd96", "#c4945a")
FELT = Colour("#ffffff", "#fff6e0", "#e6cfa2")
SKIN = Colour("#ffeedb", "#ffd0a6", "#e59f72")
WHITE = Colour("#ffffff", "#f6f6f6", "#c4c6cc")
STEEL = Colour("#f4f8fb", "#b4c0cc", "#6d7b8c")
BRASS = Colour("#ffe9a3", "#e6b450", "#a9772a")
WICKER = Colour("#ffe2a8", "#e8b669", "#b57c38")
STONE = Colour("#dcd8d0", "#a39e98", "#6b6668")
NIGHT = Colour("#7a6a72", "#463a44", "#271f28")

RAINBOW = (RED, ORANGE, SUN, LEAF, TEAL, SKY, PLUM, PINK)
