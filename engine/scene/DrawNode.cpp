/*
 * Cuts segments and convex polygons into triangles as they are added, so that drawing only scales
 * the opacity and passes them on.
 */
#include "engine/scene/DrawNode.h"

namespace engine {

void DrawNode::addSegment(Point from, Point to, float radius, Colour colour, int opacity) {
  constexpr int kSidesOfAnEnd = 12;
  std::vector<Point> outline;
  const auto addEnd = [&](Point centre, float firstDegrees) {
    // Each end is a half circle of 13 points. For a heading of 0 they run from -90 to 90 degrees
    // around `to`, then from 90 to 270 around `from`; joining them makes the straight sides. Equal
    // points give a full disc.
    for (int side = 0; side <= kSidesOfAnEnd; ++side) {
      const float angle = toRadians(firstDegrees + 180.0f * side / kSidesOfAnEnd);
      outline.push_back(centre + Point{std::cos(angle), std::sin(angle)} * radius);
    }
  };
  const float heading = toDegrees(std::atan2(to.y - from.y, to.x - from.x));
  addEnd(to, heading - 90);
  addEnd(from, heading + 90);
  addPolygon(outline, colour, opacity);
}

void DrawNode::addPolygon(std::span<const Point> corners, Colour colour, int opacity) {
  Shape shape{.paint = {.colour = colour, .opacity = opacity}, .triangles = {}};
  // A fan from the first corner: four corners make two triangles, fewer than three make none.
  for (std::size_t last = 2; last < corners.size(); ++last) {
    shape.triangles.insert(shape.triangles.end(), {{corners[0]}, {corners[last - 1]}, {corners[last]}});
  }
  shapes_.push_back(std::move(shape));
}

void DrawNode::draw(DrawList& list, const Transform& toScreen) {
  for (const Shape& shape : shapes_) {
    Paint paint = shape.paint;
    paint.opacity = paint.opacity * opacity() / 255;
    list.addTriangles(paint, toScreen, shape.triangles);
  }
}

}  // namespace engine
