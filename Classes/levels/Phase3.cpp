/*
 * Hides ten buttons under the flowers of a scrolling garden and lets a torch find them. build lays
 * out the scene, Game_Start_Action plays the opening, and Start_Game starts the clock, sets the
 * buttons wandering and opens touch, after the hint if there is one. A moving finger carries the
 * torch, tests the buttons and sets torchPoint_, by which Move_BG scrolls the garden. Buttons,
 * box, flowers and ants use the coordinates of field_ and the torch those of the level, so a touch
 * is converted before it is compared.
 */
#include "Classes/levels/Phase3.h"

#include "Classes/levels/Garden.h"
#include "Classes/ui/Insects.h"

namespace marrowpine {
namespace {

constexpr double kSecondsPerFind = 20;
constexpr Size kFindReach{120, 120};
constexpr float kHiddenScale = 0.8f;
constexpr int kStarsPerPraise = 5;
constexpr const char* kPraises[] = {"great work.ogg", "good job.ogg", "superb.ogg", "wow.ogg"};

// Covers the window wherever the torch is. Its soft pictures are smaller, so that the level opens quickly.
constexpr Size kDarknessSize{2048, 1536};
constexpr float kScrollPerStep = 12;

// In the garden's coordinates.
constexpr Point kBox{1000, 700};
constexpr Point kFlowers[] = {{-950, -650}, {-450, -550}, {-50, -500},  {350, -650}, {750, -600},
                              {1000, -550}, {-800, -150}, {-400, -100}, {0, -50},    {400, -150},
                              {900, -100},  {-850, 150},  {-500, 200},  {50, 100},   {500, 150},
                              {950, 200},   {-900, 500},  {-400, 600},  {70, 650},   {500, 600}};
constexpr int kFlowerKinds = 10;

// Buttons lie below the box top and below the flowers, which is what hides them in both places.
// The torch's number counts among the children of the level, not among those of the garden.
constexpr int kButtonZ = 1;
constexpr int kBoxTopZ = 5;
constexpr int kFlowerZ = 10;
constexpr int kTorchZ = 50;

void walkWithin(Sprite& ant, const Rect& ground) {
  // From 3 to 6 seconds, so a walk is over by the time Ant_Move_Effect hands out the next one,
  // every 6 seconds.
  const double seconds = 3 + 3 * randomFraction();
  ant.run(moveTo(seconds, randomPointIn(ground)));
}

// The shrinking comes after the flight, so a found button flies at full size and is back at its
// hiding size once it is in the box.
Action backIntoBox() { return sequence(sendTo(0.5, kBox), scaleTo(0, kHiddenScale)); }

}  // namespace

void Phase3::build() {
  field_ = add(Node::create(), {900, 768});
  plantGarden();

  torch_ = add(Node::create(), kWindowCentre, kTorchZ);
  darkTorch_ = torch_->addSprite("Phase3_Without_Torch_ipad.png", {});
  litTorch_ = torch_->addSprite("Phase3_Torch_ipad.png", {});
  // The torch has just the two darkness pictures as children at this point, so the loop reaches
  // both. Anything added to it earlier would be stretched too.
  for (const auto& darkness : torch_->children()) {
    darkness->setSize(kDarknessSize);
    darkness->setOpacity(240);
  }
  lightTorch(false);

  addClock();
  every(6, &Phase3::Ant_Move_Effect);
  everyStep(&Phase3::Update_Ant_Position);
  everyStep(&Phase3::Move_BG);
  once(2, &Phase3::Game_Start_Action);
}

void Phase3::plantGarden() {
  const Rect lawn = field_->addSprite("Phase3_BG.jpg", {})->boundingBox();
  for (int planted = 0; const Point place : kFlowers) {
    // Twenty flowers share ten pictures: the 10th gets kind 10 and the 11th starts again at 1.
    const int kind = planted++ % kFlowerKinds + 1;
    field_->addSprite(format("Phase3_Flowers (%d) Shadow.png", kind), place);
    field_->addSprite(format("Phase3_Flowers (%d).png", kind), place, kFlowerZ);
  }

  for (Ant& ant : ants_) {
    ant.sprite = field_->addSprite("LevelScreen_Ant1.png", {200, 200});
    // Starting from the real position keeps the first stride from being a jump from the origin.
    ant.previous = ant.sprite->position();
    ant.sprite->run(walking(kAnt, 0.2 + 0.3 * randomFraction()));
    walkWithin(*ant.sprite, lawn);
  }

  box_ = {field_->addSprite("Phase3_Boxback_part.png", kBox),
          field_->addSprite("Phase3_Boxtop_part.png", kBox, kBoxTopZ)};
  for (const auto& part : box_) part->setScale(0.7f);

  for (int number = 1; Ref<Button> & button : buttons_) {
    button = add(std::make_shared<Button>());
    // The picture belongs to the garden and scrolls with it, while the node that holds it stays a
    // child of the level.
    button->sprite = field_->addSprite(format("phase2_FullButton%d.png", number++), {1100, 800}, kButtonZ);
    button->sprite->setScale(kHiddenScale);
  }
}

// The torch leads the way to a corner of the garden, where the box falls in and spills its buttons.
void Phase3::Game_Start_Action() {
  constexpr Rect kSpill{312, 284, 538, 366};
  for (const auto& part : box_) {
    // The three moves cancel out, as 50 - 60 + 10 and 300 - 320 + 20 are both 0, so the box ends
    // at kBox again, where backIntoBox sends the buttons. It comes to rest after 4.4 seconds,
    // before the buttons spill at 5.
    part->run(sequence(moveBy(0, {50, 300}), delay(4), moveBy(0.3, {-60, -320}), moveBy(0.1, {10, 20})));
  }
  audio().playEffect("button tap.ogg");
  lightTorch(true);
  torch_->run(moveTo(3.5, {800, 650}));
  field_->run(moveTo(3.5, {0, 0}));
  for (const Ref<Button>& button : buttons_)
    button->sprite->run(sequence(delay(5), sendTo(0.5, randomPointIn(kSpill))));
  once(5, &Phase3::Button_Come_Out_Sound);
  // The spill is over at 5.5 seconds, so the buttons lie in view for a second before play starts.
  once(6.5, &Phase3::Start_Game);
}

void Phase3::Button_Come_Out_Sound() { audio().playEffect("button out sound.ogg"); }

void Phase3::Start_Game() {
  startClock(kSecondsPerFind);
  everyStep(&Phase3::Timer_Progess);
  switchTorchOff();
  Button_Move_Effect();
  every(4, &Phase3::Button_Move_Effect);
  if (hintRequested()) {
    // Touch stays off while the hint plays; Hint itself turns it on at the end.
    once(0.5, &Phase3::Hint);
  } else {
    setTouchOn();
  }
}

// Each button is sent to two flowers at once. The later move wins while it lasts, so that some buttons dart
// to another hiding place at the last moment.
void Phase3::Button_Move_Effect() {
  for (int pass = 0; pass < 2; ++pass) {
    for (const Ref<Button>& button : buttons_) {
      // With 4.5 seconds in the first pass and 3.2 in the second, a button steers for its second
      // flower and then covers the way to the first in the last 1.3 seconds. The draws are
      // independent, so several buttons can share a flower.
      const Point flower = randomOf(kFlowers);
      button->sprite->run(sendTo(3 + 2 * randomFraction(), flower));
    }
  }
}

void Phase3::Ant_Move_Effect() {
  for (Ant& ant : ants_) walkWithin(*ant.sprite, kWindowBox);
}

void Phase3::Update_Ant_Position() {
  for (Ant& ant : ants_) {
    const Point stride = ant.sprite->position() - ant.previous;
    ant.previous = ant.sprite->position();
    // Headings are diagonals only: 45 for up and right, -45 for up and left, 135 for down and
    // right, -135 for down and left. An ant that stands still keeps its last heading.
    if (stride.x != 0 && stride.y != 0)
      ant.sprite->setRotation(std::copysign(stride.y > 0 ? 45.f : 135.f, stride.x));
  }
}

void Phase3::Move_BG() { scrollGarden(*field_, torchPoint_, kScrollPerStep); }

void Phase3::Timer_Progess() {
  if (clockRanOut()) Game_Complete();
}

// A hand sweeps the torch onto a button, which flies into the box.
void Phase3::Hint() {
  constexpr Point kHandStart{900, 500};
  constexpr Point kHintButton{650, 500};
  addHintHand(kHandStart)->run(sequence(moveTo(1, kHintButton + Point{50, -50}), delay(0.5), removeSelf()));
  lightTorch(true);
  torch_->setPosition(kHandStart);
  torch_->run(moveTo(1, kHintButton));

  // This button is not in buttons_, so it cannot be found and earns no star. It is a child of the
  // level, yet kBox fits it as well, because the opening has brought the garden to (0, 0).
  const auto button = addSprite("phase2_FullButton2.png", kHintButton, kButtonZ);
  button->setScale(kHiddenScale);
  button->run(sequence(delay(1), scaleTo(0.2, 1), backIntoBox(), removeSelf()));
  // The torch reaches the button at 1 second, the button has grown by 1.2 and is in the box by
  // 1.7. Only then does the torch go out, and touch opens at 2.
  once(1.8, &Phase3::Change_Torch_Image_After_Hint);
  once(2, &Phase3::setTouchOn);
}

void Phase3::Change_Torch_Image_After_Hint() { switchTorchOff(); }

void Phase3::touchesBegan(Touches touches) {
  // A press just moves and lights the torch; the search and the scrolling begin with the first
  // move.
  torch_->setPosition(touches.front().position);
  lightTorch(true);
  audio().playEffect("button tap.ogg");
}

void Phase3::touchesMoved(Touches touches) {
  const Point at = touches.front().position;
  torch_->setPosition(at);
  // With the garden at (-200, 0), a touch at (300, 400) falls on the garden's point (500, 400).
  const Point inGarden = at - field_->position();
  for (const Ref<Button>& button : buttons_) {
    // The loop goes on after a find, so one move can uncover several buttons that lie close
    // together.
    if (!button->found && Rect::around(button->sprite->position(), kFindReach).contains(inGarden))
      find(*button, at);
  }
  torchPoint_ = {std::trunc(at.x), std::trunc(at.y)};
}

void Phase3::touchesEnded(Touches) { switchTorchOff(); }

void Phase3::touchesCancelled(Touches) { switchTorchOff(); }

void Phase3::find(Button& button, Point at) {
  flyStar(at);
  audio().playEffect("button drag.ogg");
  // Flights to flowers may still be running and would compete with the way back into the box.
  button.sprite->stopAllActions();
  button.sprite->setScale(1);
  button.sprite->run(sequence(delay(0.3), backIntoBox()));
  addStar();
  if (game.currantStar % kStarsPerPraise == 0) audio().playEffect(randomOf(kPraises));
  button.found = true;
  // The way back takes 0.3 + 0.5 = 0.8 seconds, so the button is in the box before it can be found
  // again.
  button.once(1, &Button::Button_Touched_Make_0);
  startClock(kSecondsPerFind);
}

void Phase3::lightTorch(bool lit) {
  litTorch_->setVisible(lit);
  darkTorch_->setVisible(!lit);
}

void Phase3::switchTorchOff() {
  audio().playEffect("back_button tap.ogg");
  lightTorch(false);
  // Resetting the point to the centre, away from the edges, ends the scrolling when the finger
  // leaves; otherwise Move_BG would go on with the last point touched.
  torchPoint_ = kWindowCentre;
}

}  // namespace marrowpine
