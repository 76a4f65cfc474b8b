/*
 * Fills a stretch of water with three rows of five hurdles from a random pattern, slides them
 * sideways a step at a time, and tells the caller which of them a box or point meets. The hurdles
 * are children of the river, so each query first adds the river's own position to bring them into
 * the parent's space. Drifting moves the hurdles, so an answer holds only until the next step.
 */
#include "Classes/levels/River.h"

#include <algorithm>

namespace marrowpine {
namespace {

constexpr const char* kLeaves = "Phase11_leave%d.png";
constexpr const char* kButtons = "phase11_button%d.png";
constexpr const char* kSameButtons = "phase11_button6.png";

// A hurdle's boxes lie below and to the left of its middle.
constexpr Rect kContactBox{-70, -70, 70, 70};
constexpr Rect kLowBox{-60, -60, 70, 60};

struct Pattern {
  const char* rows[3];
  // In points a step, to the right.
  float speeds[3];
  Rect ridingBox;
};
constexpr Pattern kPatterns[] = {
    {{kLeaves, kLeaves, kLeaves}, {2, -2, 2}, kContactBox},
    {{kLeaves, kSameButtons, kLeaves}, {-2, -2, -2}, kLowBox},
    {{kLeaves, kButtons, kSameButtons}, {2, -2, 2}, kContactBox},
    {{kSameButtons, kLeaves, kSameButtons}, {2, 2, 2}, kLowBox},
    {{kButtons, kLeaves, kButtons}, {2, -2, 2}, kContactBox},
};
constexpr float kRowYs[] = {170, 380, 600};
constexpr float kColumnXs[] = {100, 380, 680, 980, 1280};
constexpr float kLeftEnd = -180;
constexpr float kRightEnd = 1280;

}  // namespace

void River::init() {
  setSize({1536, 668});
  addSprite("phase11_water_anim1.png", {768, 384})
      ->run(forever(animate(0.1, numbered("phase11_water_anim%d.png", 1, 4))));
  Set_Hurdle_Pattern();
}

void River::Set_Hurdle_Pattern() {
  // The river holds the sprites as children too, so clearing the vector alone would leave the old
  // ones on the water.
  for (const Hurdle& hurdle : hurdles) hurdle.sprite->removeFromParent();
  hurdles.clear();
  const Pattern& pattern = randomOf(kPatterns);
  ridingBox_ = pattern.ridingBox;
  for (int row = 0; row < std::ssize(kRowYs); ++row) {
    for (int column = 1; const float x : kColumnXs) {
      // The number restarts at 1 in each row. A name without %d ignores it, which gives the whole
      // row one picture.
      hurdles.push_back({addSprite(format(pattern.rows[row], column++), {x, kRowYs[row]}),
                         pattern.speeds[row], row == 0 ? 160.f : 220.f});
    }
  }
}

void River::drift() {
  for (const Hurdle& hurdle : hurdles) driftBetween(*hurdle.sprite, hurdle.speed, kLeftEnd, kRightEnd);
}

Rect River::boxAt(const Hurdle& hurdle, Rect offset) const {
  const Point middle = position() + hurdle.sprite->position();
  return {middle.x + offset.x, middle.y + offset.y, offset.width, offset.height};
}

float River::carry(Rect box) const {
  const auto ridden = std::ranges::find_if(
      hurdles, [&](const Hurdle& each) { return boxAt(each, ridingBox_).intersects(box); });
  return ridden == hurdles.end() ? 0 : ridden->speed;
}

bool River::touchesHurdle(Rect box) const {
  return std::ranges::any_of(hurdles,
                             [&](const Hurdle& each) { return boxAt(each, kContactBox).intersects(box); });
}

bool River::hurdleJustAhead(Point point) const {
  return std::ranges::any_of(hurdles, [&](const Hurdle& each) {
    const Point ahead = position() + each.sprite->position() - point;
    // From a point level with the middle row at 380, the row at 600 is 220 ahead and just counts.
    // A hurdle level with the point does not.
    return ahead.y > 0 && ahead.y <= each.lookAhead && std::abs(ahead.x) <= 60;
  });
}

void driftBetween(Node& node, float speed, float leftEnd, float rightEnd) {
  // With speed 2, x 1280 becomes 1282, past the right end, and so -180.
  const float x = node.position().x + speed;
  node.setPosition({x < leftEnd ? rightEnd : x > rightEnd ? leftEnd : x, node.position().y});
}

}  // namespace marrowpine
