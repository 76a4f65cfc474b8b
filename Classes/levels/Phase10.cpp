/*
 * Plays turns in which one button differs from the rest and has to be found before the clock runs
 * out. Create_Next_Level() deals a turn, a touch leads to found() or missed(), and found()
 * schedules the sweep and the next deal. Timer_Progess() watches the clock on every step and ends
 * the level at zero. The slot of the odd button, the turn and the count of lit lights are shared
 * by all these steps.
 */
#include "Classes/levels/Phase10.h"

namespace marrowpine {
namespace {

constexpr int kFirstHardTurn = 15;
constexpr double kTurnSeconds = 20;
constexpr double kHardTurnSeconds = 15;
constexpr Point kAboveScreen{512, 900};
constexpr const char* kPraise[] = {"great work.ogg", "good job.ogg", "superb.ogg", "Good going.ogg"};

// Where in the loose grid each button may come to rest.
constexpr Rect kCells[] = {{200, 150, 150, 100}, {400, 150, 200, 100}, {650, 150, 200, 100},
                           {300, 300, 100, 100}, {450, 300, 200, 100}, {700, 300, 200, 100},
                           {300, 450, 100, 100}, {450, 450, 200, 100}, {700, 450, 200, 100}};

// A run of pictures that look alike.
struct Family {
  int first;
  int count;
};
// The families cover pictures 0 to 1, 2 to 5 and 6 to 8 without a gap, which familyOf() relies on:
// picture 4 gives 1, and 7 gives 2.
constexpr Family kFamilies[] = {{0, 2}, {2, 4}, {6, 3}};

int familyOf(int picture) { return picture >= kFamilies[2].first ? 2 : picture >= kFamilies[1].first; }

std::string buttonPicture(int picture) { return format("Phase10_Buttons (%d).png", picture + 1); }

}  // namespace

void Phase10::build() {
  background_ = addSprite("Phase10_Bg1.jpg", kWindowCentre);
  for (int slot = 0; Ref<Sprite> & button : buttons_) button = addSprite(buttonPicture(slot++), kAboveScreen);
  for (int place = 0; Ref<Sprite> & light : lights_)
    light = addSprite("Phase10_Off_light.png", {50, 600 - 100 * place++});
  addClock();
  once(0.5, &Phase10::Create_Next_Level);
  everyStep(&Phase10::Timer_Progess);
}

void Phase10::Create_Next_Level() {
  const bool hard = ++turn_ >= kFirstHardTurn;
  const double seconds = hard ? kHardTurnSeconds : kTurnSeconds;
  setClockRed(hard);
  clock().setPercent(100);
  // The countdown waits half a second while the buttons come in. Nothing here stops an earlier
  // run; found() has done that before the next deal.
  clock().run(sequence(delay(0.5), progressFromTo(seconds, 100, 0)));

  lightsLit_ = 0;
  for (const Ref<Sprite>& light : lights_) light->setPicture("Phase10_Off_light.png");
  const int lights = static_cast<int>(lights_.size());
  every({.interval = seconds / lights, .repeats = lights - 1}, &Phase10::Light_Change);

  // The slot also serves as the picture's number, so the cells and the pictures of the families
  // must be equally many.
  oddSlot_ = randomBelow(std::size(kCells));
  for (int slot = 0; slot < std::ssize(buttons_); ++slot) {
    Sprite& button = *buttons_[slot];
    button.setPicture(buttonPicture(pictureFor(slot)));
    button.setPosition(kAboveScreen);
    button.run(moveTo(1, randomPointIn(kCells[slot])));
  }
  if (turn_ == 1 && hintRequested()) {
    setTouchOff();
    once(2, &Phase10::Hint);
  }
}

// The others are all the odd button's next of kin; in a hard turn they come from the two other families by
// turns.
int Phase10::pictureFor(int slot) const {
  if (slot == oddSlot_) return slot;
  const int oddFamily = familyOf(oddSlot_);
  if (turn_ < kFirstHardTurn) {
    const auto [first, count] = kFamilies[oddFamily];
    // With odd button 5 in the family of 2 to 5, this gives 2 + (5 - 2 + 1) % 4 = 2, so all the
    // others show picture 2.
    return first + (oddSlot_ - first + 1) % count;
  }
  // Adding 1 or 2 modulo 3 can never lead back to the odd button's own family. For family 1, even
  // slots draw from family 0 and odd slots from family 2.
  const auto [first, count] = kFamilies[(oddFamily + (slot % 2 == 0 ? 2 : 1)) % 3];
  return first + randomBelow(count);
}

// The index is not checked here: it relies on the number of repeats, and on the reset to 0 at each
// deal.
void Phase10::Light_Change() { lights_[lightsLit_++]->setPicture("Phase10_Green_light.png"); }

void Phase10::touchesBegan(Touches touches) {
  const Point point = touches.front().position;
  for (int slot = 0; slot < std::ssize(buttons_); ++slot) {
    if (!buttons_[slot]->contains(point)) continue;
    audio().playEffect("button drag.ogg");
    crossImageCreate(point, slot == oddSlot_);
    return slot == oddSlot_ ? found(point) : missed(slot);
  }
}

void Phase10::found(Point point) {
  Sprite& odd = *buttons_[oddSlot_];
  // The button may still be on its way in, and that move would pull against the jump.
  odd.stopAllActions();
  odd.run(jumpTo(0.5, {odd.position().x, -200}, 20, 1));
  odd.setZ(1);
  setTouchOff();
  once(1, &Phase10::Level_Completed);
  // The sweep starts at 1 second and the background turns for 2 more, so the new deal begins as it
  // comes to rest.
  once(3, &Phase10::Create_Next_Level);
  once(3.5, &Phase10::setTouchOn);

  flyStar(point);
  once(0.5, &Phase10::addStar);
  // The star is added half a second later, so this sees the count before it: praise comes with the
  // first success, the fourth and so on.
  if (game.currantStar % 3 == 0) audio().playEffect(randomOf(kPraise));
  cancel(&Phase10::Light_Change);
  stopClock();
  clock().setPercent(100);
}

// Only the buttons of the right-hand column answer back.
void Phase10::missed(int slot) {
  if (slot % 3 == 2) audio().playEffect(randomBelow(2) == 1 ? "thats wrong.ogg" : "Oops.ogg");
}

void Phase10::Level_Completed() {
  background_->run(rotateBy(2, -360));
  buttons_[oddSlot_]->setPosition(kAboveScreen);
  for (const Ref<Sprite>& button : buttons_) {
    if (button != buttons_[oddSlot_]) button->run(sequence(moveBy(1, {800, 100}), place(kAboveScreen)));
  }
}

void Phase10::Timer_Progess() {
  if (clockRanOut()) Game_Complete();
}

void Phase10::Hint() {
  // By now, 2 seconds into the turn, the buttons have landed, so the position is final. The hand
  // takes 1.9 seconds, and touch returns just after it.
  const Point odd = buttons_[oddSlot_]->position();
  addHintHand({700, 384})
      ->run(sequence(moveTo(1, odd + Point{50, -30}), delay(0.3), moveTo(0.3, odd + Point{50, 100}),
                     delay(0.3), removeSelf()));
  once(2, &Phase10::setTouchOn);
}

}  // namespace marrowpine
