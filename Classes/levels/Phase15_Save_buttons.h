// Level 15, "Save buttons": buttons are thrown over a pond, and the child slides the defender under them so
// that they bounce away. From 32 stars on, a splash ends the level.
#pragma once

#include "Classes/levels/LevelContract.h"
#include "Classes/levels/PondFoliage.h"
#include "Classes/physics/PhysicsWorld.h"

namespace marrowpine {

class Phase15_Save_buttons : public LevelContract {
 public:
  static Ref<Scene> scene() { return Scene::holding(create()); }
  static Ref<Phase15_Save_buttons> create() { return make<Phase15_Save_buttons>(); }
  Phase15_Save_buttons();

  void draw(DrawList& list, const Transform& toScreen) override { world.drawDebug(list, toScreen); }

 private:
  enum class Side { Left, Right };
  struct Button {
    Ref<Sprite> sprite;
    b2Body* body = nullptr;
    Side from = Side::Left;
    bool bounced = false;
  };

  void build() override;
  void initPhysics();
  void hintDisplay();
  void createButton();
  void Add_Button();
  void Add_Button2();
  void throwButton(Ref<Sprite> sprite, Side from, b2Vec2 velocity, float spin);

  void update() override;
  // Tells whether the button is spent.
  bool follow(Button& button);
  void bounce(Button& button);
  void splash(const Button& button);

  void touchesBegan(Touches touches) override;
  void touchesMoved(Touches touches) override;
  void touchesEnded(Touches touches) override;
  void touchesCancelled(Touches touches) override { touchesEnded(touches); }

  PhysicsWorld world;
  b2Body* groundBody = nullptr;
  b2Body* defenderBody = nullptr;
  b2MouseJoint* dragJoint = nullptr;
  // Meaningful while there is a joint.
  int dragFinger = 0;
  Ref<Sprite> defenderSprite;
  Ref<Sprite> starIcon;
  PondFoliage foliage_;
  std::vector<Button> buttons;
  // Seconds.
  int buttonDelay = 3;
  bool firstThrow = true;
  bool starIsRed = false;
  bool lost = false;
};

}  // namespace marrowpine
