// A node that shows plain shapes, given in its own space.
#pragma once

#include <span>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
 public:
  static Ref<DrawNode> create() { return std::make_shared<DrawNode>(); }

  // With round ends; `radius` is half the thickness.
  void addSegment(Point from, Point to, float radius, Colour colour, int opacity = 255);
  // Filled; it must be convex.
  void addPolygon(std::span<const Point> corners, Colour colour, int opacity = 255);

  void draw(DrawList& list, const Transform& toScreen) override;

 private:
  struct Shape {
    Paint paint;
    std::vector<DrawList::Corner> triangles;
  };

  std::vector<Shape> shapes_;
};

}  // namespace engine
