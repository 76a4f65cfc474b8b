// The endless ground of level 8: two pieces laid end to end that slide under the runners. It runs straight,
// turns left, back, right, and at last right round, after which it runs the other way for ever.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class RaceRoad : public Node {
 public:
  enum class Flow { Down, Right, Left, Up };
  static constexpr float kSpeed = 6;

  static Ref<RaceRoad> create() { return make<RaceRoad>(); }
  void init();

  // One step of the race.
  void advance();
  // The runners' rotation.
  float heading() const { return heading_; }
  // The way the ground slides, or will when its turn is done.
  Flow flow() const;
  // How far a thing that lies on the road moves in a step.
  Point drift() const;

 private:
  // Turns the piece and the runners half a degree towards `goal`; tells whether they are there.
  bool turn(Node& piece, float goal);
  void slide(Point by);
  void moveForStage();
  bool stageOver();

  int stage_ = 1;
  float heading_ = 0;
  Ref<Layer> a_;
  Ref<Layer> b_;
};

}  // namespace marrowpine
