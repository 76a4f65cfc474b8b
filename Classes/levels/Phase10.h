// Level 10, Odd button: nine buttons fly in and the child taps the one that differs, before five lights and
// the clock have run their course.
#pragma once

#include "Classes/levels/LevelContract.h"

namespace marrowpine {

class Phase10 : public LevelContract {
 public:
  static Ref<Phase10> create() { return make<Phase10>(); }
  static Ref<Scene> scene() { return Scene::holding(create()); }
  Phase10() : LevelContract({.number = 10, .startVocal = "pick the odd button out.ogg"}) {}

 private:
  void build() override;
  void Create_Next_Level();
  int pictureFor(int slot) const;
  void Light_Change();
  void found(Point point);
  void missed(int slot);
  // Clears the buttons away after a find.
  void Level_Completed();
  void Timer_Progess();
  void Hint();
  void touchesBegan(Touches touches) override;

  int turn_ = 0;
  // Slots count from 0. The odd button shows the picture of its own slot.
  int oddSlot_ = 0;
  int lightsLit_ = 0;
  Ref<Sprite> background_;
  std::array<Ref<Sprite>, 9> buttons_;
  std::array<Ref<Sprite>, 5> lights_;
};

}  // namespace marrowpine
