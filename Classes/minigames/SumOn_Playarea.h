// The number sum game: numbered boxes are tapped until they add up to the target, and fly off for 2 points
// each. An empty board is followed by a new scene of this game, which carries on with the clock and the
// score.
#pragma once

#include "Classes/minigames/MiniGameShell.h"
#include "Classes/physics/AddBox.h"
#include "Classes/ui/QVRImage.h"
#include "engine/text/BitmapLabel.h"

namespace marrowpine {

class SumOn_Playarea : public MiniGameShell {
 public:
  static Ref<Scene> scene() { return Scene::holding(create()); }
  static Ref<SumOn_Playarea> create() { return make<SumOn_Playarea>(); }
  SumOn_Playarea();

 private:
  struct Box {
    Ref<AddBox> sprite;
    Ref<BitmapLabel> label;
    bool selected = false;

    void setSelected(bool on);
  };

  void build() override;
  void startPlay() override { everyStep(&SumOn_Playarea::stepWorld); }
  void onResume() override { startNextBoardIfDue(); }
  void onLeave(Exit exit) override;
  void fingerDown(const Touch& touch) override;

  void createWalls();
  void createNoofBox();
  void addBox(Point position);
  void stepWorld();
  void drawTarget(std::size_t amongFirst);
  void take(Box& box);
  void clearSelected();
  void flyOff(Box& box);
  void getingTouch() { var_canTouch = true; }
  void createNextTarget();
  void startNextBoardIfDue();

  PhysicsWorld var_world;
  // Those not yet cleared, in the order made.
  std::vector<Box> boxes_;
  Ref<BitmapLabel> var_targetNumber;
  // Hidden, one box to the left of the lowest, leftmost one; the grid steps by its size.
  Ref<QVRImage> var_anchor;
  // 0 once the board is done with.
  int var_target = 0;
  bool var_canTouch = true;
};

}  // namespace marrowpine
