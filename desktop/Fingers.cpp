/*
 * Turns mouse buttons and real touches into the pointers that the game's input expects. The map of
 * fingers that are down, with their last positions, decides what is passed on: a press adds an
 * entry, and moves, releases and cancels count only for an entry that exists. Callers can
 * therefore name fingers that may not be down.
 */
#include "desktop/Fingers.h"

#include <algorithm>

namespace marrowpine {
namespace {

using engine::Point;

constexpr long kMouse = -1;
constexpr long kPairLeft = -2;
constexpr long kPairRight = -3;
constexpr long kParked = -4;
// The pair spans the pin that two fingers hold in "Save bugs".
constexpr Point kPairOffset{110, 0};

// A held button lets the mouse leave the picture, and a finger may slide off it onto a bar; a finger on a
// screen of the game's own shape can do neither.
Point keptInPicture(Point point) {
  return {std::clamp(point.x, 0.0f, engine::kWindowSize.width),
          std::clamp(point.y, 0.0f, engine::kWindowSize.height)};
}

}  // namespace

void Fingers::leftPressed(Point point, bool shift) {
  if (shift && multiTouch_) {
    // A press at x 500 puts the two fingers at 390 and 610.
    touchDown({kPairLeft, point - kPairOffset});
    touchDown({kPairRight, point + kPairOffset});
  } else {
    touchDown({kMouse, point});
  }
}

void Fingers::leftReleased() {
  // Shift may have changed since the press, so all three are lifted; those that are not down are
  // ignored.
  for (const long id : {kMouse, kPairLeft, kPairRight}) touchUp(id);
}

void Fingers::rightPressed(Point point) {
  // A second right press lifts the parked finger instead of placing another.
  if (down_.contains(kParked)) {
    letParkedGo();
  } else if (multiTouch_) {
    touchDown({kParked, point});
    parkedFollowsMouse_ = true;
  }
}

void Fingers::letParkedGo() { touchUp(kParked); }

void Fingers::mouseMoved(Point point) {
  // The point is clamped before the offsets are added, so the pair stays 220 apart at the edges
  // too.
  point = keptInPicture(point);
  std::vector<engine::Pointer> fingers{
      {kMouse, point}, {kPairLeft, point - kPairOffset}, {kPairRight, point + kPairOffset}};
  if (parkedFollowsMouse_) fingers.push_back({kParked, point});
  move(std::move(fingers));
}

void Fingers::touchDown(engine::Pointer finger) {
  // With multi-touch off, a second finger gets no entry, so its later moves and release go nowhere
  // either.
  if (!multiTouch_ && !down_.empty()) return;
  if (down_.emplace(finger.id, finger.position).second) input_.pointerDown(finger);
}

void Fingers::touchMoved(engine::Pointer finger) { move({{finger.id, keptInPicture(finger.position)}}); }

void Fingers::touchUp(long id) {
  // The entry goes before the game hears of the release. If the game answers by cancelling all
  // fingers, as opening the exit page does, this one is not ended twice.
  if (const auto finger = down_.extract(id)) input_.pointerUp({id, finger.mapped()});
}

void Fingers::move(std::vector<engine::Pointer> fingers) {
  std::erase_if(fingers, [this](const engine::Pointer& finger) { return !down_.contains(finger.id); });
  for (const engine::Pointer& finger : fingers) down_[finger.id] = finger.position;
  // Fingers that move together are reported in one call, so the game gets both halves of the pair
  // at once.
  if (!fingers.empty()) input_.pointersMoved(fingers);
}

void Fingers::cancel(long id) {
  if (down_.erase(id) > 0) input_.pointerCancelled(id);
}

void Fingers::setMultiTouch(bool on) {
  multiTouch_ = on;
  if (!on) cancelAll();
}

void Fingers::cancelParked() { cancel(kParked); }

void Fingers::cancelAll() {
  while (!down_.empty()) cancel(down_.begin()->first);
}

// The plain mouse finger is left out, as are those of a touch screen; only the pair and the parked
// finger need a mark.
std::vector<Point> Fingers::unseen() const {
  std::vector<Point> places;
  for (const long id : {kPairLeft, kPairRight, kParked}) {
    if (down_.contains(id)) places.push_back(down_.at(id));
  }
  return places;
}

}  // namespace marrowpine
