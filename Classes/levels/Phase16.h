// Level 16, Find numbers: the child leads a bee over a meadow larger than the window, to numbered flowers in
// rising order, against the clock.
#pragma once

#include "Classes/levels/LevelContract.h"

namespace marrowpine {

class Phase16 : public LevelContract {
 public:
  static Ref<Phase16> create() { return make<Phase16>(); }
  static Ref<Scene> scene() { return Scene::holding(create()); }
  Phase16() : LevelContract({.number = 16, .startVocal = "take b tho the correct number.ogg"}) {}

 private:
  struct Flower {
    Ref<Sprite> sprite;
    Ref<Label> label;
    int number;
  };

  void build() override;
  void Create_Next_Level();
  void Hint();
  void Timer_Start();
  void Timer_Progess();

  void flap(float pulseScale);
  void Start_All_Action();
  void Move_BG();
  Point placeOf(const Flower& flower) const { return worldLayer->position() + flower.sprite->position(); }
  bool beeIsOn(const Flower& flower) const;
  void judgeFlowers();
  void landOn(const Flower& flower, bool right);
  void rightFlower(const Flower& flower);
  void wrongFlower(const Flower& flower);
  void Check_Wrong_Number_Enable();
  void hover();

  void touchesBegan(Touches touches) override;
  void touchesMoved(Touches touches) override;
  void touchesEnded(Touches touches) override;
  void touchesCancelled(Touches) override { hover(); }

  // The meadow; its position is how far it has been scrolled.
  Ref<Node> worldLayer;
  std::vector<Flower> flowers;
  std::vector<Ref<Sprite>> leaves;
  std::array<Ref<Label>, 7> listLabels;
  Ref<Sprite> doneCircle;
  Ref<Sprite> bee;
  Ref<Node> roundBurst;
  Point target_;
  int nextNumber = 1;
  // The wrong flower that the bee has not left yet. Until it has, none is reported again.
  const Flower* wrongShown = nullptr;
};

}  // namespace marrowpine
