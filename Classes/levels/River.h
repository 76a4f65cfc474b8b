// A river of level 11 with its three rows of floating leaves and buttons. It is placed by its near bank.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

// Moves a node sideways; past one end it starts again from the other.
void driftBetween(Node& node, float speed, float leftEnd, float rightEnd);

class River : public Node {
 public:
  static Ref<River> create() { return make<River>(); }
  void init();

  // Lays new hurdles, in one of five patterns.
  void Set_Hurdle_Pattern();
  void drift();

  // These take a box or a point in the parent's space.
  // How far the first hurdle under the box carries it in a step; 0 if there is none.
  float carry(Rect box) const;
  bool touchesHurdle(Rect box) const;
  bool hurdleJustAhead(Point point) const;

 private:
  struct Hurdle {
    Ref<Sprite> sprite;
    float speed;
    float lookAhead;
  };

  // A box given from a hurdle's position, in the parent's space.
  Rect boxAt(const Hurdle& hurdle, Rect offset) const;

  std::vector<Hurdle> hurdles;
  Rect ridingBox_;
};

}  // namespace marrowpine
