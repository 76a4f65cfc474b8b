// The colour groups game: a tap on three or more boxes of one colour that touch scores their number, and they
// drop back onto the heap in new colours.
#pragma once

#include "Classes/minigames/MiniGameShell.h"
#include "Classes/physics/PhysicsWorld.h"

namespace marrowpine {

class Matching : public MiniGameShell {
 public:
  static Ref<Scene> scene() { return Scene::holding(create()); }
  static Ref<Matching> create() { return make<Matching>(); }
  Matching();

  void draw(DrawList& list, const Transform& toScreen) override { world.drawDebug(list, toScreen); }

 private:
  enum class Side { Right, Left, Up, Down };

  struct Box {
    b2Body* body;
    Ref<Sprite> sprite;
    // Not tinted. Each colour has its own, for children who cannot tell red from green.
    Ref<Sprite> face;
  };

  void build() override;
  void onLeave(Exit exit) override;
  void fingerUp(const Touch& touch) override;

  void buildPit();
  void addBox(Point position);
  static void Set_Color(const Box& box, int colour);
  void stepWorld();
  void Init_Box_Gap();
  bool liesOn(Side side, Point offset) const;
  const Box* neighbourOf(const Box& box, Side side) const;
  std::vector<const Box*> groupOf(const Box& tapped) const;
  void showPoints(int points, Colour colour, Point position);

  PhysicsWorld world;
  // In the order made, which says nothing of where a box lies now.
  std::vector<Box> boxes_;
  // A little more than the distance between the centres of boxes side by side, and of stacked ones.
  float sideGap = 0;
  float stackGap = 0;
};

}  // namespace marrowpine
