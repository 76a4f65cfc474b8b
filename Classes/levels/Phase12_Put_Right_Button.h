// Level 12, Match: a lamp on a sliding cloth names a colour, and later a shape. The child drags the button
// that matches it from the drawers onto the stitch below the lamp, against the clock.
#pragma once

#include "Classes/levels/LevelContract.h"

namespace marrowpine {

class Phase12_Put_Right_Button : public LevelContract {
 public:
  static Ref<Phase12_Put_Right_Button> create() { return make<Phase12_Put_Right_Button>(); }
  static Ref<Scene> scene() { return Scene::holding(create()); }
  Phase12_Put_Right_Button() : LevelContract({.number = 12, .bonusStars = 40, .endZ = 1500}) {}

 private:
  // Two of these take turns in the middle of the cloth.
  struct Station {
    Ref<Sprite> lamp;
    Ref<Label> word;
    Ref<Sprite> stitch;
  };
  struct Button {
    Ref<Sprite> sprite;
    float homeX = 0;
    // Its looks while it is a wrong button. A shape round leaves the colour as the last colour round had it.
    Colour slotColour = kBlack;
    int slotShape = 0;
    std::optional<int> finger;
  };

  void build() override;
  void update() override;
  Station& activeStation() { return stations_[(roundNo + 1) % 2]; }
  Station& spareStation() { return stations_[roundNo % 2]; }
  bool shapeRound() const;

  void genarateButton();
  void writeWord();
  void chooseWrongButtons();
  void genarateTrueButtonClolor();
  void genarateButton2();
  void sewOn(Button& button);
  void refuse();
  void sendHome(Button& button);
  void hintDisplay();

  void touchesBegan(Touches touches) override;
  void touchesMoved(Touches touches) override;
  void touchesEnded(Touches touches) override;
  void touchesCancelled(Touches touches) override;

  int roundNo = 1;
  // Indices into the tables of colours and shapes, and into `buttons`.
  int targetColour = 0;
  int targetShape = 0;
  int rightSlot = 0;
  std::array<Button, 8> buttons;
  std::array<Station, 2> stations_;
  std::array<Ref<Sprite>, 2> drawers_;
  std::array<Ref<Sprite>, 2> cloths_;
};

}  // namespace marrowpine
