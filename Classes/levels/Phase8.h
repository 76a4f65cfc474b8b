// Level 8, Bug race: nine cockroaches march along a winding road, and the child swipes away each hurdle
// before it drags one of them off. The level lasts until the last is gone.
#pragma once

#include "Classes/levels/LevelContract.h"
#include "Classes/levels/RaceRoad.h"

namespace marrowpine {

class Phase8 : public LevelContract {
 public:
  static Ref<Phase8> create() { return make<Phase8>(); }
  static Ref<Scene> scene() { return Scene::holding(create()); }
  Phase8()
      : LevelContract({.number = 8,
                       .effectsUnderMenu = EffectsUnderMenu::Pause,
                       .startVocal = "Aa ha thats a crockroch march.ogg"}) {}

 private:
  struct Cockroach {
    Ref<Sprite> sprite;
    bool hit = false;
  };

  void build() override;
  void addCockroaches();
  void Hint();
  void Start_Game();
  void Cocroach_Walking_Sound();
  void Move_Bg();
  void collide(Cockroach& cockroach);
  void pushBack(Cockroach& cockroach);
  bool hurdleHasPassed() const;
  void sendNextHurdle();
  void touchesMoved(Touches touches) override;
  void onEnd() override { audio().stopAllEffects(); }

  Ref<RaceRoad> road_;
  // Holds the cockroaches, and turns with the road about the window's centre.
  Ref<Layer> formation_;
  Ref<Node> spectators_;
  std::array<Cockroach, 9> cockroaches_;
  Ref<Sprite> hurdle_;
  // A hurdle that has caught a cockroach cannot be swiped.
  bool swipeAllowed_ = true;
};

}  // namespace marrowpine
