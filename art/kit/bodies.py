"""Shape files: the outlines of pictures as the physics engine meets them."""

from .data import property_list
from .registry import ASSETS

_POINTS_PER_METRE = 32
_MOST_CORNERS = 8
# Beyond these, the game counts a body as missing.
_MOST_FIXTURES = 8
_MOST_PIECES = 16
_BODIES_BY_FILE = {}


def _turn(a, b, c):
    """Is positive where a, b, c turn anticlockwise."""
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _corners(points):
    """Lists each point between its two neighbours."""
    return [(points[index - 1], point, points[(index + 1) % len(points)]) for index, point in enumerate(points)]


def _is_ear(corner, points):
    """Tells whether a corner can be cut off an anticlockwise outline."""
    a, b, c = corner
    covered = (min(_turn(a, b, p), _turn(b, c, p), _turn(c, a, p)) >= 0 for p in points if p not in corner)
    return _turn(a, b, c) > 0 and not any(covered)


def _convex_pieces(outline):
    """Cuts triangles off an outline until what is left is a polygon that the physics engine takes."""
    points = [(x, -y) for x, y in outline]
    if sum(_turn((0, 0), a, b) for a, b, _ in _corners(points)) < 0:
        points.reverse()
    pieces = []
    while len(points) > _MOST_CORNERS or any(_turn(*corner) < 0 for corner in _corners(points)):
        ears = [corner for corner in _corners(points) if _is_ear(corner, points)]
        if not ears:
            raise ValueError(f"the outline crosses itself: {outline}")
        pieces.append(max(ears, key=lambda corner: _turn(*corner)))
        points.remove(pieces[-1][1])
    return pieces + [points]


def _point_text(x, y):
    """Writes a point as shape files do."""
    return f"{{{x:.2f},{y:.2f}}}"


def shape_body(file, name, outlines=(), circles=(), density=2, friction=.2, restitution=0, group=0):
    """Adds a named body to a shape file, which any number of modules may share."""
    bodies = _BODIES_BY_FILE.setdefault(file, {})
    if name in bodies:
        raise ValueError(f'"{file}" already has a body "{name}"')
    material = dict(density=density, friction=friction, restitution=restitution, isSensor=False,
                    filter_categoryBits=1, filter_maskBits=0xFFFF, filter_groupIndex=group)
    fixtures = [dict(material, fixture_type="POLYGON",
                     polygons=[[_point_text(*point) for point in piece] for piece in _convex_pieces(outline)])
                for outline in outlines]
    fixtures += [dict(material, fixture_type="CIRCLE", circle=dict(radius=radius, position=_point_text(x, -y)))
                 for radius, x, y in circles]
    if len(fixtures) > _MOST_FIXTURES or any(len(fixture.get("polygons", ())) > _MOST_PIECES for fixture in fixtures):
        raise ValueError(f'"{name}" has more fixtures or pieces than the game takes')
    if bodies:
        del ASSETS[file]
    bodies[name] = dict(anchorpoint=_point_text(.5, .5), fixtures=fixtures)
    property_list(file, dict(metadata=dict(format=1, ptm_ratio=_POINTS_PER_METRE), bodies=bodies))
