// Level 13, Find missing: a train of five consecutive letters rolls in with one cart empty, and the child
// drags the missing letter into it. There is no clock.
#pragma once

#include "Classes/levels/LevelContract.h"

namespace marrowpine {

class Phase13_Alphabet_Missing : public LevelContract {
 public:
  static Ref<Phase13_Alphabet_Missing> create() { return make<Phase13_Alphabet_Missing>(); }
  static Ref<Scene> scene() { return Scene::holding(create()); }
  Phase13_Alphabet_Missing() : LevelContract({.number = 13, .bonusStars = 40, .endZ = 1500}) {}

 private:
  static constexpr int kCarts = 5;

  struct Train {
    Ref<Node> node;
    // Each is a child of its cart.
    std::array<Ref<Label>, kCarts> letters;
  };
  struct Answer {
    Ref<Label> label;
    Point slot;
    std::optional<int> finger;
  };

  void build() override;
  Train addTrain(float x, float firstCartX, int z);
  // The first train has round 1; then the other two take turns.
  Train& trainInPlay() { return trains_[roundNo == 1 ? 0 : 1 + roundNo % 2]; }
  Label& gapLetter() { return *trainInPlay().letters[hiddenCart]; }
  // The middle of the empty cart.
  Point gap();
  std::string letterText(int letter) const;

  void createAns();
  void loadTrain();
  void rollTrains();
  void dealAnswers();
  void startTyerRotation();
  void stopTyerRotation();
  void fillGap(Point released);
  void sendBack(int finger);
  void hintDisplay();

  void touchesBegan(Touches touches) override;
  void touchesMoved(Touches touches) override;
  void touchesEnded(Touches touches) override;
  void touchesCancelled(Touches touches) override;

  int roundNo = 1;
  // Both count from 0.
  int hiddenCart = 0;
  int missingLetter = 0;
  Ref<Sprite> starIcon;
  std::array<Train, 3> trains_;
  std::vector<Ref<Sprite>> tyres;
  // The first is the right one.
  std::array<Answer, 5> answers;
};

}  // namespace marrowpine
