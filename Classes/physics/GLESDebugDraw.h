// Shows a Box2D world's shapes, joints and boxes as outlines, by way of the frame's draw list.
#pragma once

#include <box2d/box2d.h>

#include "engine/render/DrawList.h"

namespace marrowpine {

class GLESDebugDraw : public b2Draw {
 public:
  // Design points to the metre.
  explicit GLESDebugDraw(float ratio) : ratio_(ratio) {}

  // Has `world`, whose debug draw this must be, draw what the flags ask for.
  void draw(b2World& world, engine::DrawList& list, const engine::Transform& toScreen);

 private:
  void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& colour) override;
  void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& colour) override;
  void DrawCircle(const b2Vec2& centre, float radius, const b2Color& colour) override;
  void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                       const b2Color& colour) override;
  void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& colour) override;
  void DrawTransform(const b2Transform& transform) override;
  void DrawPoint(const b2Vec2& point, float size, const b2Color& colour) override;
  void fill(std::span<const b2Vec2> corners, const b2Color& colour);

  float ratio_;
  // Set only within draw().
  engine::DrawList* list_ = nullptr;
  engine::Transform metresToScreen_;
};

}  // namespace marrowpine
