// Level 4, "Float the bubble": a butterfly rises in a soap bubble, which the child steers past flying insects
// by tilting the device. Every second earns a star, until an insect pops the bubble.
#pragma once

#include "Classes/levels/LevelContract.h"

namespace marrowpine {

class Phase4_Bubble_Float : public LevelContract {
 public:
  static Ref<Scene> scene() { return Scene::holding(create()); }
  static Ref<Phase4_Bubble_Float> create() { return make<Phase4_Bubble_Float>(); }
  Phase4_Bubble_Float()
      : LevelContract({.number = 4, .startsWithTouch = false, .endZ = 1500, .starCounterZ = kHudZ}) {}

 private:
  static constexpr int kHudZ = 999;

  void build() override;
  void addSky();
  void blowBubble();
  Ref<Sprite> addTablet(Point position);
  void hintDisplay();
  void hintDisplay_EveryTime();
  void SoundAnimation();

  void Start_Game();
  void update_star();
  void Move_Bg();
  void Random_ButterFlies();
  void tilted(Point gravity) override { gravity_ = gravity; }
  void steer();
  void checkInsects();
  void pop();

  // Two tall layers that scroll down and take turns above each other.
  std::array<Ref<Node>, 2> skies_;
  Ref<Sprite> meadow_;
  Ref<Sprite> bubble_;
  // The butterfly while it is outside the bubble.
  Ref<Sprite> flyingButterfly_;
  Ref<ParticleSystem> smallBubbles_;
  Ref<Sprite> countdownPanel_;
  int countdownStep_ = 0;
  Point gravity_;
  std::vector<Ref<Sprite>> insects_;
};

}  // namespace marrowpine
