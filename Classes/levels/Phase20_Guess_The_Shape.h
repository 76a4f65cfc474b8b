// Level 20, Guess shape: a grasshopper draws a shape, a letter or a digit on the pond, again and again, until
// the child picks it among six buttons. From round 30 on, a wrong answer ends the level.
#pragma once

#include <deque>
#include <map>

#include "Classes/levels/LevelContract.h"
#include "Classes/levels/PondFoliage.h"
#include "Classes/levels/ShapeScript.h"

namespace marrowpine {

class Phase20_Guess_The_Shape : public LevelContract {
 public:
  static Ref<Phase20_Guess_The_Shape> create() { return make<Phase20_Guess_The_Shape>(); }
  static Ref<Scene> scene() { return Scene::holding(create()); }
  Phase20_Guess_The_Shape() : LevelContract({.number = 20, .bonusStars = 40, .endZ = 1500}) {}

 private:
  static constexpr int kSlotCount = 6;

  void build() override;
  void startGame();
  void setAnswers();
  void hintDisplay();

  // ---- Drawing.
  const ShapeScript& script() const { return shapeScripts[shapeId_ - 1]; }
  void createShap();
  Action track(double wait, const std::vector<ShapeScript::ScriptStep>& steps);
  void starCreateShapImage() { everyStep(&Phase20_Guess_The_Shape::createShapImage); }
  void stopCreateShapImage() { cancel(&Phase20_Guess_The_Shape::createShapImage); }
  void createShapImage();
  // Fades out the drawing before and the finger marks on it, so that two figures never mix.
  void removePartical();

  // ---- Answering.
  void touchesBegan(Touches touches) override;
  void touchesMoved(Touches touches) override;
  void makeWave(const Touch& touch);
  void answer(int slot);
  void praise(Point point);
  int rightSlot() const { return answerSlots_.front(); }

  int round_ = 1;
  int shapeId_ = 0;
  bool answered_ = false;
  // Slots count from 0, down the left column and then the right. The first entry takes the right answer.
  std::array<int, kSlotCount> answerSlots_{};
  std::array<Ref<Sprite>, kSlotCount> answerButtons_;
  std::array<Ref<Label>, kSlotCount> answerLabels_;
  PondFoliage foliage_;
  std::vector<Ref<ParticleSystem>> penTrail_;
  // The fingers' pollen, the oldest first, and where each finger laid its last blot.
  std::deque<Ref<ParticleSystem>> fingerTrail_;
  std::map<int, Point> lastBlots_;
  Ref<Sprite> hopper_;
};

}  // namespace marrowpine
