/*
 * Both functions keep no state: the caller passes the garden or the leaves, and the outcome is a
 * new position or a squeeze.
 */
#include "Classes/levels/Garden.h"

#include <algorithm>

#include "Classes/ui/EffectActions.h"

namespace marrowpine {
namespace {

// A lead inside this box, or on one of its four lines, scrolls nothing.
constexpr Rect kCalmZone{300, 250, 400, 250};
constexpr Size kLeafReach{160, 160};

// Gives 1 beyond the high limit, -1 below the low one, and 0 between or on them.
int sideOf(float place, float low, float high) { return (place > high) - (place < low); }

}  // namespace

void scrollGarden(Node& garden, Point lead, float pointsPerStep) {
  const auto [x, y] = lead;
  if (x == kCalmZone.x || x == kCalmZone.right() || y == kCalmZone.y || y == kCalmZone.top()) return;
  const Point side{sideOf(x, kCalmZone.x, kCalmZone.right()), sideOf(y, kCalmZone.y, kCalmZone.top())};
  // The garden moves against the lead: at {750, 400} with 5 points a step, it goes 5 to the left.
  const Point moved = garden.position() - side * pointsPerStep;
  // Within these limits the garden still covers the whole window.
  garden.setPosition(
      {std::clamp(moved.x, 0.f, kWindowSize.width), std::clamp(moved.y, 0.f, kWindowSize.height)});
}

bool pressLeafAt(std::span<const Ref<Sprite>> leaves, Point point) {
  const auto leaf = std::ranges::find_if(leaves, [point](const Ref<Sprite>& each) {
    return Rect::around(each->position(), kLeafReach).contains(point);
  });
  if (leaf != leaves.end()) EffectActions::EntryAction(**leaf, 0.3, ActionEffects::Press);
  return leaf != leaves.end();
}

}  // namespace marrowpine
