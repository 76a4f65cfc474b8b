/*
 * Does the transform arithmetic that places nodes within one another and maps points back.
 */
#include "engine/scene/Geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::apply(const Rect& box) const {
  const Point corner = apply(Point{box.x, box.y});
  // The box's edges as vectors; negative parts move the lower-left corner. A quarter turn left
  // takes {0, 0, 4, 2} to {-2, 0, 2, 4}.
  const Point across{a * box.width, b * box.width};
  const Point up{c * box.height, d * box.height};
  return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
          corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const {
  const Point origin = apply(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

Transform Transform::inverse() const {
  if (!invertible()) return {};
  const float determinant = a * d - b * c;
  Transform result{d / determinant, -b / determinant, -c / determinant, a / determinant};
  // The result has no shift yet, so this applies just its linear part: scaling by 2 and moving by
  // 10 inverts to 0.5 and -5.
  const Point origin = result.apply(Point{-tx, -ty});
  result.tx = origin.x;
  result.ty = origin.y;
  return result;
}

}  // namespace engine
