// Level 3, "Search buttons": buttons hide under the flowers of a dark garden, and the child sweeps a torch
// over them. Every find refills the clock, so the level lasts for as long as the finds keep coming.
#pragma once

#include "Classes/levels/LevelContract.h"

namespace marrowpine {

class Phase3 : public LevelContract {
 public:
  static Ref<Scene> scene() { return Scene::holding(create()); }
  static Ref<Phase3> create() { return make<Phase3>(); }
  Phase3()
      : LevelContract(
            {.number = 3, .startsWithTouch = false, .startVocal = "Find as many buttons as you can.ogg"}) {}

 private:
  struct Ant {
    Ref<Sprite> sprite;
    Point previous;
  };
  // A button of the garden. Its find stays fresh for a second, on a timer of its own, so that the finds of
  // other buttons meanwhile neither shorten nor lengthen that second. It is a child of the level, so that it
  // waits with the level under the mini-game menu.
  class Button : public Node {
   public:
    Ref<Sprite> sprite;
    // A fresh find cannot be found again.
    bool found = false;

    void Button_Touched_Make_0() { found = false; }
  };

  void build() override;
  void plantGarden();
  void Game_Start_Action();
  void Button_Come_Out_Sound();
  void Start_Game();
  void Button_Move_Effect();
  void Ant_Move_Effect();
  void Update_Ant_Position();
  void Move_BG();
  void Timer_Progess();
  void Hint();
  void Change_Torch_Image_After_Hint();

  void touchesBegan(Touches touches) override;
  void touchesMoved(Touches touches) override;
  void touchesEnded(Touches touches) override;
  void touchesCancelled(Touches touches) override;
  void find(Button& button, Point at);
  void lightTorch(bool lit);
  void switchTorchOff();

  // The garden, with its origin at the centre of the lawn.
  Ref<Node> field_;
  // Carries the darkness in both its states, so that a touch never waits for a big picture to load.
  Ref<Node> torch_;
  Ref<Sprite> litTorch_;
  Ref<Sprite> darkTorch_;
  std::array<Ref<Sprite>, 2> box_;
  std::array<Ant, 10> ants_;
  std::array<Ref<Button>, 10> buttons_;
  // Scrolls the garden while it is near an edge; in whole points.
  Point torchPoint_ = kWindowCentre;
};

}  // namespace marrowpine
