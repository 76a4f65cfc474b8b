// Level 5, "Sort buttons": waves of buttons tumble onto a shelf, and the child drags each to a passing cart
// that shows its kind. A gauge rises with the pile; when it is too high the machine smokes and the level
// ends.
#pragma once

#include "Classes/levels/LevelContract.h"
#include "Classes/physics/PhysicsWorld.h"

namespace marrowpine {

class Phase5_Sort_Buttons : public LevelContract {
 public:
  static Ref<Scene> scene() { return Scene::holding(create()); }
  static Ref<Phase5_Sort_Buttons> create() { return make<Phase5_Sort_Buttons>(); }
  Phase5_Sort_Buttons();

  void draw(DrawList& list, const Transform& toScreen) override { world.drawDebug(list, toScreen); }

 private:
  // Types count from 1.
  static constexpr int kTypes = 12;
  static constexpr int kNoType = 0;
  static constexpr int kCarts = 12;

  struct Button {
    Ref<Sprite> sprite;
    // It stays in the pile while the sprite is dragged.
    b2Body* body = nullptr;
    int type = kNoType;
    std::optional<int> finger{};
  };
  struct Cart {
    Ref<Node> node;
    Ref<Sprite> checkBox;
    int wants = kNoType;
  };

  void build() override;
  void initPhysics();
  void addScenery();
  void addCarts();
  void hintDisplay();

  void update() override;
  void moveLayer();
  void cartButton();
  int nextTypeToOffer() const;
  void checkGroundIseEmpty();
  void startWave();
  void addButton();
  void raiseNeedle();

  void touchesBegan(Touches touches) override;
  void touchesMoved(Touches touches) override;
  void touchesEnded(Touches touches) override;
  void touchesCancelled(Touches touches) override;
  Button* heldBy(const Touch& touch);
  void judge(const Button& button, Point at);
  void removeButton(const Button& button);
  void createMoveButton(const Cart& cart);

  PhysicsWorld world;
  // The unsorted ones, oldest first.
  std::vector<Button> buttons;
  std::array<Cart, kCarts> carts;
  Ref<Sprite> needle;
  int wave = 0;
  // The cart that reaches the check zone next.
  int cartCursor = 0;
  std::array<int, kTypes + 1> buttonCounterArry{};
  // The types that carts have been given in this cycle.
  std::array<bool, kTypes + 1> isTypeGiven{};
};

}  // namespace marrowpine
