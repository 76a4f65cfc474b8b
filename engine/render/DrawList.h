// One frame as batches of triangles in design points, built without touching GL. What is off screen or
// invisible is left out. The pictures must outlive the drawing of the list.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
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
  // A corner on the screen, with its premultiplied tint.
  struct Vertex {
    Point position;
    Point onPicture;
    std::array<std::uint8_t, 4> tint;
  };
  // A run of vertices that one call can draw.
  struct Batch {
    const Picture* picture = nullptr;
    std::size_t first = 0;
    std::size_t count = 0;
    // Four vertices to a quad, going round from its lower left; otherwise three to a triangle.
    bool quads = false;
    // Some tint lets what is underneath show, whatever the picture.
    bool translucent = false;
    // One quad at full opacity over the whole window.
    bool coversWindow = false;
  };
  static constexpr Rect kWholePicture{0, 0, 1, 1};

  void clear();
  // `part` is in fractions of the picture from its lower left; a negative width or height mirrors it.
  void addQuad(const Paint& paint, const Transform& toScreen, const Rect& box,
               const Rect& part = kWholePicture);
  // Three corners to a triangle.
  void addTriangles(const Paint& paint, const Transform& toScreen, std::span<const Corner> corners);

  const std::vector<Batch>& batches() const { return batches_; }
  std::span<const Vertex> vertices(const Batch& batch) const {
    return std::span(vertices_).subspan(batch.first, batch.count);
  }

 private:
  // Appends the corners unless they would not show, and gives the batch they need.
  std::optional<Batch> append(const Paint& paint, const Transform& toScreen, std::span<const Corner> corners);
  void addBatch(const Batch& batch);

  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace engine
