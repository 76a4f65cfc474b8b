/*
 * Plays round after round on a cloth that slides to the left. genarateButton decides a round, and
 * genarateTrueButtonClolor shows it on the buttons, so choice and display are separate steps.
 * Dropping the right button leads to sewOn, which moves cloth and stations, raises roundNo,
 * decides the next round at once, and books its deal after 1 second and the return of touch after
 * 1.2. roundNo settles the rest: which station is in the middle, when shapes replace colours, and
 * from when a wrong drop ends the level.
 */
#include "Classes/levels/Phase12_Put_Right_Button.h"

#include "Classes/levels/Dragging.h"
#include "Classes/locale/Language.h"

namespace marrowpine {
namespace {

struct NamedColour {
  const char* key;
  Colour colour;
};
constexpr NamedColour kColours[] = {
    {"Red", {255, 0, 0}},      {"Yellow", {255, 255, 0}}, {"Blue", {0, 0, 255}}, {"Black", kBlack},
    {"Orange", {255, 102, 0}}, {"Purple", {128, 0, 128}}, {"White", kWhite},     {"Green", {0, 255, 0}}};

// In the order of the first five button pictures.
struct NamedShape {
  const char* key;
  // The shape of the wrong buttons beyond the fifth slot.
  int decoy;
};
// A decoy has to differ from its own index, or a wrong button would look right. When Circle is
// asked for, wrong buttons in slots 5 to 7 show shape 2, the square, while those in slots 0 to 4
// draw theirs at random.
constexpr NamedShape kShapes[] = {
    {"Star", 1}, {"Rounded Triangle", 0}, {"Square", 0}, {"Rectangle Rotate", 0}, {"Circle", 2}};

constexpr float kButtonXs[] = {150, 245, 340, 435, 620, 715, 810, 905};
constexpr float kButtonRestY = 210;
constexpr float kDrawerXs[] = {284, 756};
constexpr float kDrawerRestY = 300;
// How far a deal pulls drawers and buttons in under the table.
constexpr float kBounce = 100;
constexpr int kDrawerZ = 2;
constexpr int kClothZ = 4;
constexpr int kHeldZ = 10;

constexpr float kClothY = 678;
constexpr float kClothLength = 2048;
constexpr float kLampY = 553;
constexpr float kStitchY = 400;
constexpr float kMiddleX = 512;
// Cloth, stations and the sewn button leave by this distance in the same second, so they seem to
// be one piece. A waiting station stands at 512 + 712 = 1224, a finished one ends at 512 - 712 =
// -200.
constexpr float kRoundTravel = 712;
constexpr double kSlideSeconds = 1;

constexpr double kRoundSeconds = 20;
// Shapes therefore begin with round 12, two rounds before a wrong drop becomes final.
constexpr int kLastColourRound = 11;
constexpr int kFirstHardRound = 14;

std::string buttonPicture(int shape) { return format("phase12_Buttons%d.png", shape + 1); }

// A random index that is not `target`, whose neighbour stands in for it.
int otherThan(int target, int count) {
  const int drawn = randomBelow(count);
  if (drawn != target) return drawn;
  // Of 8 entries, target 3 gives 4, and target 7, the last, gives 6. The table needs at least two
  // entries, since a single one would give -1.
  return target + 1 < count ? target + 1 : target - 1;
}

void slideTo(Node& node, float x) { node.run(moveTo(kSlideSeconds, {x, node.position().y})); }

Action bounceTo(Point rest) { return sequence(moveTo(0.1, rest + Point{0, kBounce}), moveTo(0.1, rest)); }

}  // namespace

void Phase12_Put_Right_Button::build() {
  addClock();
  addSprite("phase12_Bg_Ipad.png", kWindowCentre, 1);
  addSprite("phase12_Tableipad.png", {514, 511}, 3);
  for (int side = 0; side < 2; ++side) {
    // Built 100 points in, where a bounce has its turning point, so the first deal only has to
    // open the drawer.
    drawers_[side] = addSprite("phase12_Drower.png", {kDrawerXs[side], kDrawerRestY + kBounce}, kDrawerZ);
    cloths_[side] = addSprite("phase12_Cloth.png", {kClothLength * side, kClothY}, kClothZ);
    // Makes x the left edge of the cloth, which the end-to-end placing in sewOn relies on.
    cloths_[side]->setAnchor({0, 0.5});
    cloths_[side]->run(moveBy(kSlideSeconds, {-kMiddleX, 0}));
  }
  for (float x = kWindowSize.width; Station & station : stations_) {
    station.lamp = addSprite("phase12_Light.png", {x, kLampY}, kClothZ);
    station.stitch = addSprite("phase12_Stitch.png", {x, kStitchY}, kClothZ);
    // Clear of the rim of the lamp's window, which is 316 x 106.
    station.word = station.lamp->add(Label::create("", {.size = 80, .fit = {300, 94}, .outline = 2}),
                                     station.lamp->size().centre() - Point{0, 10}, 1);
    slideTo(*station.lamp, x - kMiddleX);
    slideTo(*station.stitch, x - kMiddleX);
    x += kWindowSize.width;
  }
  for (int slot = 0; Button & button : buttons) {
    button.homeX = kButtonXs[slot];
    button.sprite = addSprite(buttonPicture(slot++), {button.homeX, kButtonRestY + kBounce}, kDrawerZ);
    button.sprite->addSprite("phase12_Thread.png", button.sprite->size().centre());
  }

  // The deal and the hint both read what genarateButton has just chosen, so it comes first.
  genarateButton();
  genarateTrueButtonClolor();
  if (hintRequested()) hintDisplay();
  setUpdating(true);
}

void Phase12_Put_Right_Button::update() {
  if (clockRanOut()) gameComplite();
}

bool Phase12_Put_Right_Button::shapeRound() const { return roundNo > kLastColourRound; }

// Decides the round. The buttons take their new looks with the deal.
void Phase12_Put_Right_Button::genarateButton() {
  if (offerBonus()) audio().playEffect("Good job.ogg");
  setClockRed(roundNo >= kFirstHardRound);
  // The clock starts with the choice, so after a find the slide and the deal use up 1.2 of the 20
  // seconds.
  startClock(kRoundSeconds);
  targetColour = randomBelow(std::size(kColours));
  rightSlot = randomBelow(std::size(kButtonXs));
  if (shapeRound()) targetShape = randomBelow(std::size(kShapes));
  writeWord();
  chooseWrongButtons();
}

void Phase12_Put_Right_Button::writeWord() {
  // After a find roundNo has already gone up, so this is the station on its way in, not the one
  // leaving.
  Label& word = *activeStation().word;
  if (shapeRound()) {
    word.setText(QvrMultiLanguageString(kShapes[targetShape].key));
    // The colour is not touched, so the name of a shape keeps the colour of that station's last
    // colour round.
    word.setFontSize(30);
    return;
  }
  word.setText(QvrMultiLanguageString(kColours[targetColour].key));
  word.setColour(kColours[targetColour].colour);
  if (game.LanguageID == kRussian) word.setFontSize(45);
}

void Phase12_Put_Right_Button::chooseWrongButtons() {
  constexpr int kShapeCount = std::size(kShapes);
  for (int slot = 0; slot < std::ssize(buttons); ++slot) {
    if (slot == rightSlot) continue;
    if (shapeRound()) {
      buttons[slot].slotShape =
          slot < kShapeCount ? otherThan(targetShape, kShapeCount) : kShapes[targetShape].decoy;
    } else {
      // Only the target colour is ruled out; wrong buttons may share a colour with each other.
      buttons[slot].slotColour = kColours[otherThan(targetColour, std::size(kColours))].colour;
    }
  }
}

// The deal: the drawers shut and open again on this round's buttons.
void Phase12_Put_Right_Button::genarateTrueButtonClolor() {
  for (const Ref<Sprite>& drawer : drawers_) drawer->run(bounceTo({drawer->position().x, kDrawerRestY}));
  for (const Button& button : buttons) {
    const bool right = &button == &buttons[rightSlot];
    Sprite& sprite = *button.sprite;
    // Dragging lifted the button to kHeldZ, and the sewn one may still have its slide running.
    // Both are undone before it goes back to its drawer.
    sprite.setZ(kDrawerZ);
    sprite.stopAllActions();
    sprite.run(bounceTo({button.homeX, kButtonRestY}));
    sprite.setColour(right ? kColours[targetColour].colour : button.slotColour);
    // Colour rounds keep the pictures from build, a different one in each slot.
    if (shapeRound()) sprite.setPicture(buttonPicture(right ? targetShape : button.slotShape));
  }
}

// The station that has slid out waits on the right for its next turn.
void Phase12_Put_Right_Button::genarateButton2() {
  spareStation().lamp->setPosition({kMiddleX + kRoundTravel, kLampY});
  spareStation().stitch->setPosition({kMiddleX + kRoundTravel, kStitchY});
  // Touch was off since sewOn because rightSlot already belonged to the new round while the
  // buttons still had their old looks.
  setTouchOn();
}

void Phase12_Put_Right_Button::sewOn(Button& button) {
  // Kept as a copy for the cross, because activeStation means the other station once roundNo has
  // gone up.
  const Point stitch = activeStation().stitch->position();
  audio().playEffect("button tap.ogg");
  setTouchOff();
  button.sprite->setPosition(stitch);
  slideTo(*button.sprite, kMiddleX - kRoundTravel);
  for (int side = 0; side < 2; ++side) {
    Sprite& cloth = *cloths_[side];
    // After the opening slide a cloth goes from -512 to -1224, -1936 and -2648. The fourth find
    // sees that it is past -2048 and puts it behind the other one, at -600 + 2048 = 1448.
    if (cloth.position().x <= -kClothLength)
      cloth.setPosition(cloths_[1 - side]->position() + Point{kClothLength, 0});
    cloth.run(moveBy(kSlideSeconds, {-kRoundTravel, 0}));
  }
  for (const Station& station : stations_) {
    const float x = &station == &activeStation() ? kMiddleX - kRoundTravel : kMiddleX;
    for (Sprite* part : {station.lamp.get(), station.stitch.get()}) {
      // The first station may still be sliding in, and the two moves would add up.
      part->stopAllActions();
      slideTo(*part, x);
    }
  }
  addStar();
  flyStar({kMiddleX, kStitchY});
  crossImageCreate(stitch, true);

  // From here on activeStation and rightSlot belong to the next round, so all work on the finished
  // one has to be done above.
  ++roundNo;
  genarateButton();
  once(kSlideSeconds, &Phase12_Put_Right_Button::genarateTrueButtonClolor);
  once(1.2, &Phase12_Put_Right_Button::genarateButton2);
}

// Before round 14 a wrong drop costs nothing but time, and the same round goes on.
void Phase12_Put_Right_Button::refuse() {
  audio().playEffect("Oops.ogg");
  crossImageCreate(activeStation().stitch->position(), false);
  if (roundNo >= kFirstHardRound) once(1.5, &Phase12_Put_Right_Button::gameComplite);
}

void Phase12_Put_Right_Button::sendHome(Button& button) {
  button.finger.reset();
  button.sprite->stopAllActions();
  button.sprite->setPosition({button.homeX, kButtonRestY});
}

void Phase12_Put_Right_Button::hintDisplay() {
  const auto hintHand = addHintHand(buttons[rightSlot].sprite->position() + Point{100, -200});
  hintHand->setOpacity(0);
  hintHand->run(sequence(fadeIn(3), moveTo(1, {600, 300}), fadeOut(0.5), removeSelf()));
}

void Phase12_Put_Right_Button::touchesBegan(Touches touches) {
  for (const Touch& touch : touches) {
    for (Button& button : buttons) {
      if (!button.sprite->contains(touch.position)) continue;
      audio().playEffect("Button drag 1.ogg");
      // A second finger on a button takes it over from the first, and one finger can take two
      // buttons that overlap.
      button.finger = touch.id;
    }
  }
}

void Phase12_Put_Right_Button::touchesMoved(Touches touches) {
  forEachHeld(buttons, touches, [](Button& button, Point at) {
    button.sprite->setPosition(at);
    button.sprite->setZ(kHeldZ);
  });
}

// The end of any touch sends all buttons home, also those that other fingers hold.
void Phase12_Put_Right_Button::touchesEnded(Touches touches) {
  for (const Touch& touch : touches) {
    bool sewn = false;
    for (Button& button : buttons) {
      // Judged before sendHome, which clears the finger and moves the button off the stitch.
      const bool dropped = button.finger == touch.id && button.sprite->overlaps(*activeStation().stitch);
      const bool right = &button == &buttons[rightSlot];
      if (dropped && !right) refuse();
      sewn |= dropped && right;
      sendHome(button);
    }
    // sewOn puts the button back onto the stitch. Further touches are left out, as the round has
    // changed and every finger has been cleared.
    if (sewn) return sewOn(buttons[rightSlot]);
  }
}

// Unlike the end of a touch, this judges nothing and leaves buttons held by other fingers where
// they are.
void Phase12_Put_Right_Button::touchesCancelled(Touches touches) {
  forEachHeld(buttons, touches, [this](Button& button, Point) { sendHome(button); });
}

}  // namespace marrowpine
