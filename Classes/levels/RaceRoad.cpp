#include "Classes/levels/RaceRoad.h"

#include "engine/scene/DrawNode.h"

namespace marrowpine {
namespace {

constexpr Size kPieceSize{4096, 3072};
constexpr float kLength = kPieceSize.height;
// Where a piece that has passed is laid again, ahead of the other.
constexpr float kAhead = kLength - RaceRoad::kSpeed;
constexpr float kLeftEdge = -1024;

// The stages at which the road changes its course; each other stage is one more piece of the same.
constexpr int kTurnLeft = 6;
constexpr int kTurnBack = 8;
constexpr int kTurnRight = 11;
constexpr int kTurnRound = 13;

// As the road turns right round, a corner of it passes the window's lower right for a moment; grass of the
// ground's own colour lies under it there.
constexpr float kCornerReach = 64;
constexpr Colour kGrass{174, 220, 132};

void setY(Node& piece, float y) { piece.setPosition({piece.position().x, y}); }

void lay(Node& piece, Point position, float rotation) {
  piece.setPosition(position);
  piece.setRotation(rotation);
}

}  // namespace

void RaceRoad::init() {
  const float right = kWindowSize.width;
  const Point corner[] = {
      {right - kCornerReach, 0}, {right, 0}, {right, kCornerReach}, {right - kCornerReach, kCornerReach}};
  add(DrawNode::create())->addPolygon(corner, kGrass);
  a_ = add(Layer::create(), {kLeftEdge, 0});
  b_ = add(Layer::create(), {kLeftEdge, kLength});
  for (const Ref<Layer>& piece : {a_, b_}) {
    piece->setSize(kPieceSize);
    for (const float x : {1024.f, 3072.f}) {
      piece->addSprite("phase8_bg1.jpg", {x, 768});
      piece->addSprite("phase8_bg2.jpg", {x, 2304});
    }
  }
}

RaceRoad::Flow RaceRoad::flow() const {
  if (stage_ >= kTurnRound) return Flow::Up;
  if (a_->rotation() == 90) return Flow::Left;
  return a_->rotation() == -90 ? Flow::Right : Flow::Down;
}

Point RaceRoad::drift() const {
  switch (flow()) {
    case Flow::Down:
      return {0, -kSpeed};
    case Flow::Right:
      return {kSpeed, 0};
    case Flow::Left:
      return {-kSpeed, 0};
    case Flow::Up:
      return heading_ < 180 ? Point{-kSpeed, 0} : Point{0, kSpeed};
  }
  return {};
}

void RaceRoad::advance() {
  moveForStage();
  if (stageOver()) ++stage_;
  debugLog("Bg_changed_count1=%d", stage_);
}

bool RaceRoad::turn(Node& piece, float goal) {
  if (heading_ != goal) heading_ += std::copysign(0.5f, goal - heading_);
  piece.setRotation(heading_);
  return heading_ == goal;
}

void RaceRoad::slide(Point by) {
  a_->setPosition(a_->position() + by);
  // On the last piece of a sideways run the other piece already waits for the next turn.
  if (stage_ != kTurnBack - 1 && stage_ != kTurnRound - 1) b_->setPosition(b_->position() + by);
}

void RaceRoad::moveForStage() {
  if (stage_ >= kTurnRound) {
    if (turn(*a_, 180)) slide({0, kSpeed});
  } else if (stage_ >= kTurnRight) {
    if (heading_ < 90) lay(*a_, {1920, -384}, 90);
    if (heading_ == 90 || turn(*b_, 90)) slide({-kSpeed, 0});
  } else if (stage_ >= kTurnLeft && stage_ < kTurnBack) {
    if (heading_ > -90) lay(*a_, {-4096, 0}, -90);
    if (heading_ == -90 || turn(*b_, -90)) slide({kSpeed, 0});
  } else if (turn(*a_, 0)) {
    slide({0, -kSpeed});
  }
}

// When a piece has left the screen, lays it again for the next stage.
bool RaceRoad::stageOver() {
  const Point a = a_->position();
  const Point b = b_->position();
  switch (stage_) {
    case kTurnLeft:
      if (b.x > 2048) lay(*b_, {kLeftEdge, kLength}, 0);
      return b.x > 2048;
    case kTurnBack - 1:
      return a.x > kLeftEdge;
    case kTurnRight - 1:
      // This straight is longer, so that the piece that is to turn lies squarely under the screen.
      if (a.y < -3772) setY(*a_, 2666);
      return a.y < -3772;
    case kTurnRight:
      if (b.x < -3840) b_->setPosition({kLeftEdge, -3840});
      return b.x < -3840;
    case kTurnRound - 1:
      if (a.x < -2048) lay(*b_, {kLeftEdge, -3456}, 180);
      return a.x < -2048;
  }
  const bool reversed = stage_ >= kTurnRound;
  for (const Ref<Layer>& piece : {a_, b_}) {
    if (reversed ? piece->position().y <= kWindowSize.height : piece->position().y >= -kLength) continue;
    setY(*piece, reversed ? -kAhead : kAhead);
    return true;
  }
  return false;
}

}  // namespace marrowpine
