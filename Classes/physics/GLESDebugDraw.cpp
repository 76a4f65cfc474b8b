/*
 * Turns Box2D's debug callbacks into filled triangles on a draw list. draw() sets the list and the
 * metre-to-screen transform, and world.DebugDraw() then calls back into the Draw methods. Outlines
 * become thin quads by way of DrawSegment(), circles become polygons, and all of it ends in
 * fill().
 */
#include "Classes/physics/GLESDebugDraw.h"

namespace marrowpine {
namespace {

constexpr int kCircleSegments = 16;
constexpr float kAxisMetres = 0.4f;
constexpr float kLinePoints = 1;

// The corners start on the positive x axis and go round anticlockwise in steps of 22.5 degrees;
// the first is not repeated at the end.
std::array<b2Vec2, kCircleSegments> circleOutline(b2Vec2 centre, float radius) {
  std::array<b2Vec2, kCircleSegments> corners;
  for (int corner = 0; corner < kCircleSegments; ++corner) {
    corners[corner] = centre + radius * b2Rot(2 * b2_pi * corner / kCircleSegments).GetXAxis();
  }
  return corners;
}

std::uint8_t toByte(float share) { return static_cast<std::uint8_t>(std::lround(share * 255)); }

}  // namespace

void GLESDebugDraw::draw(b2World& world, engine::DrawList& list, const engine::Transform& toScreen) {
  list_ = &list;
  // The right-hand factor applies first: metres are scaled by ratio_, then placed on the screen.
  metresToScreen_ = toScreen * engine::Transform{.a = ratio_, .d = ratio_};
  world.DebugDraw();
  // The list is borrowed for this one call; once it is cleared, fill() ignores callbacks that come
  // outside draw().
  list_ = nullptr;
}

// The modulo closes the outline: with 4 vertices, side 3 runs from vertex 3 back to vertex 0.
void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& colour) {
  for (int32 side = 0; side < count; ++side)
    DrawSegment(vertices[side], vertices[(side + 1) % count], colour);
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& colour) {
  // Half the colour at half opacity, so the outline drawn next stands out from the filling.
  fill({vertices, vertices + count}, {colour.r / 2, colour.g / 2, colour.b / 2, 0.5f});
  DrawPolygon(vertices, count, colour);
}

void GLESDebugDraw::DrawCircle(const b2Vec2& centre, float radius, const b2Color& colour) {
  DrawPolygon(circleOutline(centre, radius).data(), kCircleSegments, colour);
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                                    const b2Color& colour) {
  DrawSolidPolygon(circleOutline(centre, radius).data(), kCircleSegments, colour);
  DrawSegment(centre, centre + radius * axis, colour);
}

void GLESDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& colour) {
  b2Vec2 aside = (to - from).Skew();
  aside.Normalize();
  // Half the line's width on either side, divided by ratio_ because the corners are still in
  // metres.
  aside *= kLinePoints / 2 / ratio_;
  fill(std::array{from - aside, to - aside, to + aside, from + aside}, colour);
}

void GLESDebugDraw::DrawTransform(const b2Transform& transform) {
  DrawSegment(transform.p, transform.p + kAxisMetres * transform.q.GetXAxis(), {1, 0, 0});
  DrawSegment(transform.p, transform.p + kAxisMetres * transform.q.GetYAxis(), {0, 1, 0});
}

// The size is a diameter in points, unlike the radius in metres that DrawCircle() takes.
void GLESDebugDraw::DrawPoint(const b2Vec2& point, float size, const b2Color& colour) {
  fill(circleOutline(point, size / 2 / ratio_), colour);
}

// Cuts the shape into a fan of triangles around corner 0, which is right for convex outlines only.
// Four corners give the triangles 0-1-2 and 0-2-3; fewer than three draw nothing.
void GLESDebugDraw::fill(std::span<const b2Vec2> corners, const b2Color& colour) {
  if (!list_) return;
  const engine::Paint paint{.colour = {toByte(colour.r), toByte(colour.g), toByte(colour.b)},
                            .opacity = toByte(colour.a)};
  const auto corner = [&](std::size_t at) {
    return engine::DrawList::Corner{{corners[at].x, corners[at].y}};
  };
  for (std::size_t last = 2; last < corners.size(); ++last) {
    list_->addTriangles(paint, metresToScreen_, std::array{corner(0), corner(last - 1), corner(last)});
  }
}

}  // namespace marrowpine
