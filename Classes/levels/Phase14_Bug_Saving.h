// Level 14, "Save bugs": buttons fall on a path where bugs walk. Two fingers make a pin between them that
// flings the buttons away. The stones beside the path close in after misses and part after saves. Once the
// star is red, a button that strikes a bug ends the level.
#pragma once

#include "Classes/levels/LevelContract.h"
#include "Classes/physics/PhysicsWorld.h"

namespace marrowpine {

class Phase14_Bug_Saving : public LevelContract {
 public:
  static Ref<Scene> scene() { return Scene::holding(create()); }
  static Ref<Phase14_Bug_Saving> create() { return make<Phase14_Bug_Saving>(); }
  Phase14_Bug_Saving();

  void draw(DrawList& list, const Transform& toScreen) override { world.drawDebug(list, toScreen); }

 private:
  struct Thing {
    Ref<Sprite> sprite;
    b2Body* body = nullptr;
  };
  struct Button : Thing {
    bool saved = false;
  };

  void build() override;
  Thing addStone(const std::string& name, Point position);
  void hintDisplay();
  void startGame();
  void createButton();
  void createBugCreate2();
  void addButton();
  void createBug();

  void update() override;
  void followBodies();
  void destroy(const Thing& thing);
  void save(Button& button);
  void judgeContact(const MyContact& contact, const Button& button);
  void hurt(const Thing& bug);
  void stopBugActoion();
  void resumBugAction();
  void moveStone();
  void shiftStones(int inwards);

  void touchesBegan(Touches touches) override;
  void touchesMoved(Touches touches) override;
  void touchesEnded(Touches touches) override;
  void touchesCancelled(Touches touches) override { touchesEnded(touches); }
  void placePin(float scale);
  void parkPin();
  // With touch off, the lifting of the fingers would go unheard.
  void onEnd() override { parkPin(); }

  PhysicsWorld world;
  Thing stoneLeft, stoneRight, pin;
  std::vector<Thing> bugs;
  std::vector<Button> buttons;
  std::array<Ref<Sprite>, 2> grass;
  Ref<Sprite> starIcon;
  // Where the fingers are, by their ids, and how many of them came down in this step.
  std::map<int, Point> fingers;
  int fingersJustLanded = 0;
  // Seconds.
  int buttonDelay = 5;
  int bugDelay = 5;
  int buttonCount = 0;
  // Misses in a row, and saves in a row.
  int counter_inSton = 0;
  int counter_outSton = 0;
  // How far each stone has been sent inwards, a move under way included.
  int stoneInset = 0;
};

}  // namespace marrowpine
