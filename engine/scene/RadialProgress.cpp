#include "engine/scene/RadialProgress.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

// The sector is a fan of triangles this wide, so that each corner of the picture is a corner of one.
constexpr float kSliceDegrees = 45;

// Where a hand at that angle, clockwise from twelve, meets the picture's edge; in fractions of the picture.
Point edgeAt(float degrees) {
  const Point hand{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
  return Point{0.5, 0.5} + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

RadialProgress::RadialProgress(const std::string& picture) {
  setAnchor({0.5, 0.5});
  setPicture(picture);
}

void RadialProgress::setPicture(const std::string& picture) {
  picture_ = Picture::load(picture);
  setSize(picture_->size());
}

void RadialProgress::setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

void RadialProgress::draw(DrawList& list, const Transform& toScreen) {
  const float sweep = 360 * percent_ / 100;
  const float direction = reversed_ ? -1 : 1;
  std::vector<DrawList::Corner> fan;
  for (float from = 0; from < sweep; from += kSliceDegrees) {
    const float to = std::min(from + kSliceDegrees, sweep);
    for (const Point place : {Point{0.5, 0.5}, edgeAt(direction * from), edgeAt(direction * to)}) {
      fan.push_back({{place.x * size().width, place.y * size().height}, place});
    }
  }
  list.addTriangles({picture_.get(), colour(), opacity()}, toScreen, fan);
}

Appearance RadialProgress::appearance() const { return {.picture = picture_->name(), .percent = percent_}; }

}  // namespace engine
