// Level 7, Count buttons: a machine leaves a heap of buttons on the floor. The child drags them into the
// tray, hearing them counted, and taps the board with their number. There is no clock.
#pragma once

#include "Classes/levels/LevelContract.h"

namespace marrowpine {

class Phase7_Count_The_Buttons : public LevelContract {
 public:
  static Ref<Phase7_Count_The_Buttons> create() { return make<Phase7_Count_The_Buttons>(); }
  static Ref<Scene> scene() { return Scene::holding(create()); }
  Phase7_Count_The_Buttons()
      : LevelContract(
            {.number = 7, .startsWithTouch = false, .bonusStars = 40, .endZ = 1500, .starCounterZ = 999}) {}

 private:
  struct Button {
    Ref<Sprite> sprite;
    Point heapPlace;
    std::optional<int> finger{};
    bool counted = false;
  };
  struct Board {
    Ref<Sprite> sprite;
    Ref<Label> label;
    int number = 0;
  };

  void build() override;
  Ref<Sprite> addFloorButton(int number, Point position);

  // ---- The intro: a bug flees from the machine, which sweeps the floor.
  void startBugAnimation();
  void StopBugAnimation();
  void startButtonremove();
  void moveAgainBugAndMachin();
  void startTouch();

  // ---- A turn.
  void comeMachin();
  void genarateButton2();
  void genarateButton();
  void countIntoTray(Button& button);
  void seatInTray(Point place);
  void answerRight(const Board& board, Point point);
  void answerWrong(const Board& board);
  void trueAnswer();
  void ButtonMOveSound();
  void hintDisplay();

  void touchesBegan(Touches touches) override;
  void touchesMoved(Touches touches) override;
  void touchesEnded(Touches touches) override;
  void touchesCancelled(Touches touches) override;

  // Grows with each first-try answer, and the heaps with it.
  int step_ = 1;
  int turnsPlayed_ = 0;
  int trayCount_ = 0;
  bool wrongThisTurn_ = false;
  // From the laying of a heap until its right answer.
  bool turnOpen_ = false;
  std::vector<Button> heap_;
  // Under the buttons counted in this turn.
  std::vector<Ref<Sprite>> cups_;
  std::array<Board, 5> boards_;
  std::vector<Ref<Sprite>> litter_;
  Ref<Node> machine_;
  Ref<Sprite> bug_;
  ActionId bugWalk_{};
  Ref<Sprite> vacuum_;
  Ref<Sprite> starIcon_;
};

}  // namespace marrowpine
