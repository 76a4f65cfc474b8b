// Between the screen's design points and degrees, and Box2D's metres and radians.
#pragma once

#include <box2d/box2d.h>

#include "engine/scene/Geometry.h"

namespace marrowpine {

inline constexpr float POINTS_PER_METRE = 32;

inline b2Vec2 toMetres(engine::Point point) {
  return {point.x / POINTS_PER_METRE, point.y / POINTS_PER_METRE};
}
inline engine::Point toPoints(b2Vec2 metres) { return engine::Point{metres.x, metres.y} * POINTS_PER_METRE; }
inline engine::Point positionOf(const b2Body& body) { return toPoints(body.GetPosition()); }
// As a node takes it: Box2D turns anticlockwise, nodes clockwise.
inline float rotationOf(const b2Body& body) { return -engine::toDegrees(body.GetAngle()); }

}  // namespace marrowpine
