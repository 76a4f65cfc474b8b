/*
 * Each round spreads the numbers from 1 up to between 3 and 7 over flowers on a scrolling meadow,
 * and the bee has to visit them in rising order before the clock runs out. Touches only set
 * target_ and switch Move_BG on or off; Move_BG takes the bee there in small steps, and
 * touchesMoved judges the flower it is over. A right flower raises nextNumber or, if it was the
 * last, schedules the next round, while a wrong one blocks touch for a second. Flowers and leaves
 * live in the meadow's coordinates, the bee and the touches in the screen's.
 */
#include "Classes/levels/Phase16.h"

#include <algorithm>
#include <numeric>

#include "Classes/levels/Garden.h"

namespace marrowpine {
namespace {

constexpr double kRoundSeconds = 50;
constexpr float kScrollPerStep = 5;
constexpr float kFlightPerStep = 1;
constexpr float kHighestStart = 700;
constexpr Point kMeadowStart{900, 768};
constexpr Point kBeeStart{200, 300};
// The box is centred on the flower's place, so the bee has landed when it is within 40 points of
// it both across and up.
constexpr Size kLandingBox{80, 80};
constexpr const char* kDisapproval[] = {"Oops.ogg", "thats wrong.ogg", "try again.ogg"};

// On the meadow.
constexpr Point kLeaves[] = {{-750, -650}, {-50, -650}, {750, -650},  {-450, -50}, {100, 200},
                             {500, 50},    {-750, 650}, {-250, 550},  {200, 400},  {750, 650},
                             {550, 350},   {150, 150},  {-450, -250}, {650, -350}, {-750, -50}};
constexpr Point kUpToSixFlowers[] = {{0, -200},  {-512, 384}, {512, 384},
                                     {700, -50}, {-600, -50}, {-200, -600}};
constexpr Point kSevenFlowers[] = {{0, -200},   {-612, 384},  {100, 384}, {700, -50},
                                   {-600, -50}, {-200, -600}, {600, 500}};
// Where each of the six flower pictures has its heart, from its middle.
constexpr Point kHearts[] = {{0, 0}, {-30, -20}, {0, 0}, {-20, -20}, {-20, -20}, {-60, 0}};
constexpr int kLeafPictures = 8;

Ref<Label> createNumber(int number, float size) {
  return Label::create(std::to_string(number),
                       {.font = "Arial Rounded MT Bold", .size = size, .outline = size / 16});
}

// Fractions are cut towards zero: 300.7 becomes 300 and -2.5 becomes -2.
Point wholePoints(Point point) { return {std::trunc(point.x), std::trunc(point.y)}; }

}  // namespace

void Phase16::build() {
  worldLayer = add(Node::create());
  worldLayer->addSprite("Phase16_BG.jpg", {});
  // The fifteen leaves take the eight pictures in turn, so the ninth leaf shows the first picture
  // again.
  for (int index = 0; const Point place : kLeaves) {
    leaves.push_back(
        worldLayer->addSprite(format("phase16_leave%d.png", index++ % kLeafPictures + 1), place));
  }
  doneCircle = addSprite("Phase16_Done_Circle.png", {});
  for (int index = 0; index < std::ssize(listLabels); ++index) {
    // The list runs down in columns of five: number 7, at index 6, stands in the second column at
    // {150, 500}.
    listLabels[index] = add(createNumber(index + 1, 80), {50 + index / 5 * 100, 600 - index % 5 * 100});
  }
  bee = addSprite("phase16_main_char1.png", kBeeStart, 200);
  flap(0.8f);
  addClock();
  everyStep(&Phase16::Timer_Progess);
  everyStep(&Phase16::Check_Wrong_Number_Enable);

  setTouchEnabled(!hintRequested());
  if (hintRequested()) {
    once(1, &Phase16::Hint);
    once(4, &Phase16::setTouchOn);
  }
  once(hintRequested() ? 4.2 : 1, &Phase16::Timer_Start);
  // This has to come after the bee, the labels and the circle are made, since it places them all.
  Create_Next_Level();
}

void Phase16::Create_Next_Level() {
  once(1.5, &Phase16::setTouchOn);
  if (roundBurst) roundBurst->removeFromParent();
  worldLayer->setPosition(kMeadowStart);
  // The target moves with the bee, or the bee would set off for the last round's target.
  bee->setPosition(target_ = kBeeStart);
  nextNumber = 1;
  // It points into flowers, which is emptied below.
  wrongShown = nullptr;

  // Filling with 1 to n before the shuffle puts each number on exactly one flower, so the next
  // number can always be found.
  std::vector<int> numbers(3 + randomBelow(5));
  std::iota(numbers.begin(), numbers.end(), 1);
  shuffle(numbers);
  for (const Flower& flower : flowers) flower.sprite->removeFromParent();
  flowers.clear();
  // Seven flowers have a layout of their own; fewer take the first places of the other table.
  const Point* places = numbers.size() == std::size(kSevenFlowers) ? kSevenFlowers : kUpToSixFlowers;
  for (int slot = 0; slot < std::ssize(numbers); ++slot) {
    // There are six pictures, so a seventh flower, in slot 6, reuses the first picture and its
    // heart.
    const int picture = slot % std::ssize(kHearts);
    const auto sprite = worldLayer->addSprite(format("Phase16_Flower%d.png", picture + 1), places[slot], 2);
    flowers.push_back(
        {sprite, sprite->add(createNumber(numbers[slot], 100), sprite->size().centre() + kHearts[picture]),
         numbers[slot]});
  }
  for (std::size_t index = 0; index < listLabels.size(); ++index)
    listLabels[index]->setVisible(index < flowers.size());
  doneCircle->setVisible(true);
  doneCircle->setPosition(listLabels[0]->position());
}

void Phase16::Hint() {
  addHintHand(kBeeStart + Point{50, 0}, 999)
      ->run(sequence(delay(0.5), moveTo(1, {450, 450}), delay(0.3), moveTo(1, {450, 650}), delay(0.5),
                     removeSelf()));
}

void Phase16::Timer_Start() { startClock(kRoundSeconds); }

void Phase16::Timer_Progess() {
  if (clockRanOut()) Game_Complete();
}

// The old actions have to stop, or each call would add two more endless ones. The scale is reset
// because landOn leaves the bee at 0.9 and a pulse may be cut short.
void Phase16::flap(float pulseScale) {
  bee->stopAllActions();
  bee->setScale(1);
  bee->run(forever(animate(0.1, numbered("phase16_main_char%d.png", 1, 6))));
  bee->run(forever(sequence(scaleTo(0.3, pulseScale), scaleTo(0.3, 1))));
}

void Phase16::Start_All_Action() {
  flap(1.2f);
  everyStep(&Phase16::Move_BG);
}

void Phase16::Move_BG() {
  const Point way = target_ - bee->position();
  bee->setRotation(headingOf(way));
  // Each axis is limited by itself, so the bee flies diagonally until one axis is used up. With
  // 0.4 points left it moves just 0.4 and does not overshoot.
  bee->setPosition(bee->position() + Point{std::clamp(way.x, -kFlightPerStep, kFlightPerStep),
                                           std::clamp(way.y, -kFlightPerStep, kFlightPerStep)});
  scrollGarden(*worldLayer, target_, kScrollPerStep);
}

bool Phase16::beeIsOn(const Flower& flower) const {
  return Rect::around(placeOf(flower), kLandingBox).contains(bee->position());
}

// Lower numbers are done and are passed over. While wrongShown is set no other flower is called
// wrong, but the right one still counts. Returning at once keeps one call from judging again with
// a raised nextNumber.
void Phase16::judgeFlowers() {
  for (const Flower& flower : flowers) {
    if (!beeIsOn(flower)) continue;
    if (flower.number == nextNumber) return rightFlower(flower);
    if (flower.number > nextNumber && !wrongShown) return wrongFlower(flower);
  }
}

// The bee rests on the flower for a second.
void Phase16::landOn(const Flower& flower, bool right) {
  crossImageCreate(placeOf(flower), right);
  bee->setPosition(placeOf(flower));
  bee->stopAllActions();
  bee->run(scaleTo(0.3, 0.9f));
  // Otherwise the bee would be pulled off the flower at the next step.
  cancel(&Phase16::Move_BG);
  once(1, &Phase16::Start_All_Action);
}

void Phase16::rightFlower(const Flower& flower) {
  landOn(flower, true);
  flower.label->setVisible(false);
  // A small copy flies to the list while nextNumber still names this flower; it is raised only
  // further down.
  add(createNumber(nextNumber, 50), placeOf(flower), 999)
      ->run(sequence(moveTo(0.5, listLabels[nextNumber - 1]->position()), removeSelf()));
  flyStar(placeOf(flower));
  once(0.5, &Phase16::addStar);
  audio().playEffect("button drag.ogg");
  audio().playEffect(format("%d.number.ogg", nextNumber));
  if (++nextNumber <= std::ssize(flowers))
    return doneCircle->setPosition(listLabels[nextNumber - 1]->position());

  doneCircle->setVisible(false);
  // Start_All_Action from landOn is still to come, and with the target here the bee then stays
  // where it is.
  target_ = bee->position();
  setTouchOff();
  stopClock();
  roundBurst = addBurst("phase16_level_complete_prtcl.plist", {512, 1100}, 999);
  // The new flowers appear after 2.5 seconds, the clock starts at 3.5, and touch returns at 4.
  once(2.5, &Phase16::Create_Next_Level);
  once(3.5, &Phase16::Timer_Start);
}

void Phase16::wrongFlower(const Flower& flower) {
  audio().playEffect(randomOf(kDisapproval));
  landOn(flower, false);
  target_ = bee->position();
  // Remembered until the bee leaves the flower, so one landing is not called wrong again at each
  // move of the finger.
  wrongShown = &flower;
  setTouchOff();
  once(1, &Phase16::setTouchOn);
}

void Phase16::Check_Wrong_Number_Enable() {
  if (wrongShown && !beeIsOn(*wrongShown)) wrongShown = nullptr;
}

// Only the flight stops; the wings and the pulse go on.
void Phase16::hover() {
  target_ = wholePoints(bee->position());
  cancel(&Phase16::Move_BG);
}

void Phase16::touchesBegan(Touches touches) {
  if (touches.front().position.y > kHighestStart) return;
  target_ = wholePoints(touches.front().position);
  everyStep(&Phase16::Move_BG);
}

// Flowers are judged only while the finger moves.
void Phase16::touchesMoved(Touches touches) {
  target_ = wholePoints(touches.front().position);
  judgeFlowers();
}

void Phase16::touchesEnded(Touches touches) {
  hover();
  // Leaves are placed relative to the meadow, so its position is taken off: a touch at x 500 with
  // the meadow at 900 is looked up at -400.
  pressLeafAt(leaves, touches.front().position - worldLayer->position());
}

}  // namespace marrowpine
