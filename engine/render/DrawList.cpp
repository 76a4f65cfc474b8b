/*
 * Turns quads and triangles into vertices on the screen and groups them into batches in painting
 * order. For each shape, append writes the transformed corners at the end of one shared array, or
 * takes them off again if nothing would show; addBatch then joins them to the last batch or starts
 * another. Joining only raises a count, so the vertices of successive batches must lie end to end.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Picture.h"

namespace engine {
namespace {

// With premultiplied colours, an alpha of 0 adds light and hides nothing: additive paint needs no blend mode.
std::array<std::uint8_t, 4> tintOf(const Paint& paint) {
  const int opacity = std::min(paint.opacity, 255);
  // Adding 127 rounds to the nearest: 200 at opacity 127 is 25400 / 255 = 99.6 and gives 100,
  // where plain division would give 99.
  const auto faded = [&](int channel) { return static_cast<std::uint8_t>((channel * opacity + 127) / 255); };
  return {faded(paint.colour.r), faded(paint.colour.g), faded(paint.colour.b),
          faded(paint.additive ? 0 : 255)};
}

bool showsInWindow(std::span<const DrawList::Vertex> vertices) {
  Point low = vertices.front().position;
  Point high = low;
  for (const auto& vertex : vertices) {
    low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
    high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
  }
  // Tests the box around the vertices, so a slanted shape just past a corner of the window may be
  // kept. One without width or height, or that only touches an edge, is dropped.
  return low.x < high.x && low.y < high.y && high.x > 0 && high.y > 0 && low.x < kWindowSize.width &&
         low.y < kWindowSize.height;
}

bool coversWindow(const Transform& toScreen, const Rect& box) {
  if (!toScreen.invertible()) return false;
  const Rect window = toScreen.inverse().apply(kWindowBox);
  // Two opposite corners are enough, since both rectangles are upright in the box's own space.
  return box.contains({window.x, window.y}) && box.contains({window.right(), window.top()});
}

}  // namespace

void DrawList::clear() {
  vertices_.clear();
  batches_.clear();
}

void DrawList::addQuad(const Paint& paint, const Transform& toScreen, const Rect& box, const Rect& part) {
  const Corner corners[] = {{{box.x, box.y}, {part.x, part.y}},
                            {{box.right(), box.y}, {part.right(), part.y}},
                            {{box.right(), box.top()}, {part.right(), part.top()}},
                            {{box.x, box.top()}, {part.x, part.top()}}};
  auto batch = append(paint, toScreen, corners);
  if (!batch) return;
  batch->quads = true;
  // Speaks for the tint and the place only; whether the picture itself has clear pixels is left to
  // the renderer.
  batch->coversWindow = !batch->translucent && coversWindow(toScreen, box);
  addBatch(*batch);
}

void DrawList::addTriangles(const Paint& paint, const Transform& toScreen, std::span<const Corner> corners) {
  if (const auto batch = append(paint, toScreen, corners)) addBatch(*batch);
}

std::optional<DrawList::Batch> DrawList::append(const Paint& paint, const Transform& toScreen,
                                                std::span<const Corner> corners) {
  if (paint.opacity <= 0 || corners.empty()) return std::nullopt;
  if (paint.picture && paint.picture->size().width <= 0) return std::nullopt;

  const auto tint = tintOf(paint);
  const Batch batch{.picture = paint.picture,
                    .first = vertices_.size(),
                    .count = corners.size(),
                    .translucent = tint[3] < 255};
  for (const Corner& corner : corners) {
    vertices_.push_back({toScreen.apply(corner.position), corner.onPicture, tint});
  }
  if (showsInWindow(vertices(batch))) return batch;
  // Without this the next batch would not start where the last one ends.
  vertices_.resize(batch.first);
  return std::nullopt;
}

void DrawList::addBatch(const Batch& batch) {
  Batch* last = batches_.empty() ? nullptr : &batches_.back();
  // A covering quad stays a batch of its own, so that drawing can start exactly there.
  if (last && last->picture == batch.picture && last->quads == batch.quads && !last->coversWindow &&
      !batch.coversWindow) {
    last->count += batch.count;
    last->translucent |= batch.translucent;
  } else {
    batches_.push_back(batch);
  }
}

}  // namespace engine
