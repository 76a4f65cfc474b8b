// Level 2, "Join buttons": halves of buttons fly onto the table, and the child drags each onto its partner.
// The rounds go on, with ever more pairs, until one runs out of time or a late one sees a wrong join.
#pragma once

#include "Classes/levels/LevelContract.h"
#include "Classes/ui/EffectActions.h"

namespace marrowpine {

class Phase2 : public LevelContract {
 public:
  static Ref<Scene> scene() { return Scene::holding(create()); }
  static Ref<Phase2> create() { return make<Phase2>(); }
  Phase2() : LevelContract({.number = 2, .bonusStars = 40}) {}

 private:
  struct Half {
    Ref<Sprite> sprite;
    Ref<Sprite> shadow;
    Point home;
    std::optional<int> finger{};
  };
  struct Pair {
    int button = 0;
    std::array<Half, 2> halves;

    bool heldBy(int finger) const { return halves[0].finger == finger || halves[1].finger == finger; }
    bool meets() const { return halves[0].sprite->overlaps(*halves[1].sprite); }
  };
  // A thing on the table that answers a tap.
  struct Prop {
    Ref<Sprite> sprite;
    ActionEffects effect;
    bool clicks = false;
  };

  void build() override;
  void layTable();
  void createButton2();
  void createButton(int round);
  Half sendOutHalf(int button, int side, int slot);
  void update1();
  void hintDisplay();

  void touchesBegan(Touches touches) override;
  void touchesMoved(Touches touches) override;
  void touchesEnded(Touches touches) override;
  void touchesCancelled(Touches touches) override;
  void join(const Pair& pair, Point at);
  bool touchesStranger(int finger) const;
  void crossImageCreate(Point at);
  void letGo(int finger);

  std::vector<Prop> props_;
  // The pairs still to be joined in this round.
  std::vector<Pair> pairs_;
  std::vector<Ref<Sprite>> fullButtons_;
  // Raised before each round, so the first one played is round 2.
  int round_ = 1;
};

}  // namespace marrowpine
