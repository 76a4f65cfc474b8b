// One frame as batches of triangles in design points, built without touching GL. What is off screen or
// invisible is left out. The pictures must outlive the drawing of the list.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

class Picture;

struct Paint {
  // Plain colour when null.
  const Picture* picture = nullptr;
  Colour colour{};
  int opacity = 255;
  bool additive = false;
};

class DrawList {
 public:
  // A corner in a node's own space, and its place on the picture as fractions from the lower left.
  struct Corner {
    Point position;
    Point onPicture{};
  };
  static constexpr Rect kWholePicture{0, 0, 1, 1};

  void clear();
  // `part` is in fractions of the picture from its lower left; a negative width or height mirrors it.
  void addQuad(const Paint& paint, const Transform& toScreen, const Rect& box,
               const Rect& part = kWholePicture);
  // Three corners to a triangle.
  void addTriangles(const Paint& paint, const Transform& toScreen, std::span<const Corner> corners);
};

}  // namespace engine
