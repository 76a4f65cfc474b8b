// Level 11, Cross bugs: while a finger is held above it, a bug walks through lanes of insects and over
// rivers. Each river crossed earns a star and a fresh clock. The bug stays where it is, and the world scrolls
// under it.
#pragma once

#include "Classes/levels/LevelContract.h"
#include "Classes/levels/River.h"

namespace marrowpine {

class Phase11 : public LevelContract {
 public:
  static Ref<Phase11> create() { return make<Phase11>(); }
  static Ref<Scene> scene() { return Scene::holding(create()); }
  Phase11()
      : LevelContract({.number = 11, .startVocal = "hey there are lost of insects in the middle.ogg"}) {}

 private:
  struct Insect {
    Ref<Sprite> sprite;
    float speed;
  };
  // Two of these follow each other endlessly.
  struct Land {
    Ref<Node> node;
    std::vector<Ref<Sprite>> otherLeaves;
    std::vector<Insect> insects;
    // The same insect never stops the bug twice in a row.
    const Insect* lastInsectHit = nullptr;
  };

  void build() override;
  void set_bugs_Pattern(Land& land);
  void Set_Other_Leaves(Land& land);
  void Hint();
  void Hint_Char_Jump_Sound();
  void Timer_Start();
  void Timer_Progess();

  // ---- The bug.
  void walkTowards(Point point, float leastAhead);
  void standStill();
  void release();
  void setTouchOn();
  void Character_Anim();
  void Character_Scale_In_Out_Action();
  void Main_Char_MoveX();
  void Main_Char_Rotation();

  // ---- The world.
  void Move_Bg();
  void scroll(float by);
  void Move_Hurdles();
  void Main_Char_River_Hurdle_Intersection();
  void Main_Char_Intersection();
  void bump();
  void startRescue();
  void Set_Char_Position();

  void touchesBegan(Touches touches) override { walkTowards(touches.front().position, 0); }
  void touchesMoved(Touches touches) override { walkTowards(touches.front().position, 50); }
  void touchesEnded(Touches touches) override;
  void touchesCancelled(Touches) override { release(); }

  std::array<Land, 2> lands_;
  Ref<River> riverLayer;
  Ref<Sprite> mainChar;
  Ref<Sprite> butterFly;
  Ref<Sprite> carriedChar;
  Point targetPoint;
  bool isWalking = false;
  // From the start of a rescue until the world is back before the river.
  bool isRewinding = false;
  bool riverCrossed = false;
  bool hintRunning = false;
  bool accidentShown = false;
};

}  // namespace marrowpine
