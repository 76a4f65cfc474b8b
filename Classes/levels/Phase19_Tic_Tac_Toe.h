// Level 19, "Tic tac toe": the computer opens with a cross and plays at random; the child drags circles from
// a pile. Each game that the child wins earns a star, and the first that the computer wins ends the level.
#pragma once

#include "Classes/levels/LevelContract.h"
#include "engine/scene/Scene.h"

namespace marrowpine {

class Phase19_Tic_Tac_Toe : public LevelContract {
 public:
  static Ref<Scene> scene() { return Scene::holding(create()); }
  static Ref<Phase19_Tic_Tac_Toe> create() { return make<Phase19_Tic_Tac_Toe>(); }
  Phase19_Tic_Tac_Toe();

 private:
  enum class Mark { Empty, Cross, Circle };

  void build() override;
  void addNames();
  void hintDisplay();
  void startTouch();

  void playComputer();
  void startTouch2();
  void playUser(int cell);
  // Judges the board after a move, and tells whether the game goes on.
  bool Update();
  // Strikes through the first line of three such marks, if there is one.
  bool strikeLine(Mark mark);
  void restartGame();
  void otherSound() { audio().playEffect("better luck next time.ogg"); }
  Ref<Sprite> addPiece(const char* picture, Point position);
  // In the order of their numbers, row by row from the top left.
  std::vector<int> freeCells() const;

  void touchesBegan(Touches touches) override;
  void touchesMoved(Touches touches) override;
  void touchesEnded(Touches touches) override;
  void touchesCancelled(Touches touches) override;
  const Touch* draggingTouch(Touches touches) const;
  void letGo();
  void putCircleBack();

  std::array<Mark, 9> board{};
  // The pieces and the stroke of the game in play.
  std::vector<Ref<Node>> onBoard;
  Ref<Sprite> circlePile;
  // The one that the child drags.
  Ref<Sprite> circle;
  std::optional<int> draggingFinger;
  bool usersTurn = false;
};

}  // namespace marrowpine
