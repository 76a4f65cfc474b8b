// Level 6, Picnic: insects walk in from all sides towards four pieces of food, and a tap chases one home. The
// level lasts until the last piece has been carried off.
#pragma once

#include "Classes/levels/LevelContract.h"

namespace marrowpine {

class Phase6 : public LevelContract {
 public:
  static Ref<Phase6> create() { return make<Phase6>(); }
  static Ref<Scene> scene() { return Scene::holding(create()); }
  Phase6()
      : LevelContract(
            {.number = 6, .startsWithTouch = false, .startVocal = "Keep the ans away from your food.ogg"}) {}

 private:
  struct Insect {
    Ref<Sprite> sprite;
    const char* frames = nullptr;
    Point home;
    // What it faces.
    Point target = kWindowCentre;
    // A tap earns nothing more until it is sent out again.
    bool chased = false;

    void walkTo(Point place, double seconds);
  };

  void build() override;
  void Game_Initial_Action();
  void Create_Next_Food();
  void startPicnicIn(double seconds);
  void Bugs_Coming();
  void Update_Bugs_Position();
  void Take_Food();
  void Hint();
  void Change_Bug_Hint_Position();
  void touchesBegan(Touches touches) override;

  std::array<Insect, 15> insects;
  // Those still on the cloth, from the bottom of the heap up.
  std::vector<Ref<MenuItem>> food_;
};

}  // namespace marrowpine
