/*
 * Physics drives the buttons and bugs, and their pictures copy the bodies; for the stones the
 * pictures lead and the bodies follow. Timers set up by startGame keep adding to the two lists,
 * while update steps the world, prunes the lists and then judges contacts. A button's state lies
 * partly in its fixture's filter group, which makes it harmless, and partly in its saved flag,
 * which lets it count once. Touches only rebuild the pin; stars, runs and stone moves all come out
 * of update.
 */
#include "Classes/levels/Phase14_Bug_Saving.h"

#include <algorithm>

#include "Classes/app/Sound.h"
#include "Classes/physics/ShapeCache.h"
#include "Classes/ui/EffectActions.h"

namespace marrowpine {
namespace {

// The pin from build stays on show this long before startGame hides it; with a hint it goes
// earlier, after kHintSeconds.
constexpr double kStartSeconds = 2.5;
constexpr double kHintSeconds = 1;
constexpr float kStarScale = 0.8f;
// From this button on the star is red and a struck bug ends the level.
constexpr int kFirstHardButton = 30;
// What leaves it is gone. Fresh buttons start above it, and can only drop out of its bottom.
constexpr Rect kField{-100, -100, 1300, 1000};

constexpr Point kLeftStone{100, 140};
constexpr Point kRightStone{1012, 140};
constexpr int kRunThatMovesStones = 8;
constexpr int kStoneStep = 40;
// Buttons fall no nearer than this to a stone's centre.
constexpr int kStoneClearance = 262;
// Five outward steps of kStoneStep reach this limit and are allowed; a sixth, to -240, is refused.
constexpr int kLeastInset = -200;
// Any closer, and no room would be left to drop a button in.
constexpr float kMostInset = (kRightStone.x - kLeftStone.x) / 2 - kStoneClearance;

// Buttons pass through the bugs once they have joined their group.
constexpr int16 kBugGroup = -3;
// In Box2D, fixtures that share a negative group never collide, so harmless buttons ignore bugs
// and one another, and fresh buttons, in group -1, ignore one another. Between different groups
// the category and mask bits decide instead.
constexpr Material kBugMaterial{.density = 30, .friction = 1, .restitution = 0.1f, .group = kBugGroup};
constexpr Material kButtonMaterial{.density = 0.2f, .friction = 0.2f, .restitution = 1, .group = -1};
constexpr Material kPinMaterial{.density = 20, .friction = 0, .restitution = 1, .group = 1};
constexpr Point kBugStart{-100, 150};
// Metres a second.
constexpr float kBugSpeed = 4;
// Given to all bugs on the path when they walk on after a hit; bugs created later start at
// kBugSpeed again.
constexpr float kShakenBugSpeed = 3;
constexpr float kFastestRise = 17;

constexpr float kSmallestPin = 0.2f;
// Fingers this close are at one point.
constexpr float kNoSpan = 0.2f;
constexpr float kPinDegreesPerRadian = 180 / 3.14f;

bool starsWithin(int least, int most) { return game.currantStar >= least && game.currantStar <= most; }

Action walking() {
  return forever(
      animate(0.2, {"phase14_Bug_2.png", "phase14_Bug_3.png", "phase14_Bug_4.png", "phase14_Bug_1.png"}));
}

// The filter group of the button's fixture is itself the record of this state, so there is no
// separate flag to keep in step.
bool isHarmless(const b2Body& button) {
  return button.GetFixtureList()->GetFilterData().groupIndex == kBugGroup;
}

// SetFilterData makes Box2D filter existing contacts afresh, so a button already touching a bug
// stops colliding with it.
void makeHarmless(b2Body& button) {
  b2Filter filter;
  filter.groupIndex = kBugGroup;
  button.GetFixtureList()->SetFilterData(filter);
}

}  // namespace

Phase14_Bug_Saving::Phase14_Bug_Saving()
    : LevelContract({.number = 14, .startsWithTouch = false, .bonusStars = 200, .endZ = 1500}) {}

void Phase14_Bug_Saving::build() {
  addSprite("phase14_ipadbg.jpg", kWindowCentre, 1);
  grass = {addSprite("phase14_grass.png", {964, 148}, 20), addSprite("phase14_grass.png", {61, 164}, 20)};
  starIcon = addStarIcon(100);
  starIcon->setScale(kStarScale);
  // The outlines have to be in the cache before addStone asks for them by name.
  ShapeCache::sharedShapeCache().addShapesWithFile("ston.plist");
  stoneLeft = addStone("phase14_ston_L", kLeftStone);
  stoneRight = addStone("phase14_ston_R", kRightStone);
  // The body has no fixture yet, so during the opening the pin is only a picture; placePin gives
  // it a shape.
  pin = {addSprite("phase14_Protect-pin.png", {450, 300}, 20), world.createBody(b2_staticBody)};
  if (hintRequested()) once(kHintSeconds, &Phase14_Bug_Saving::hintDisplay);
  once(kStartSeconds, &Phase14_Bug_Saving::startGame);
}

Phase14_Bug_Saving::Thing Phase14_Bug_Saving::addStone(const std::string& name, Point position) {
  b2Body* body = world.createBody(b2_staticBody, position);
  ShapeCache::sharedShapeCache().addFixturesToBody(body, name);
  return {addSprite(name + ".png", position, 14), body};
}

void Phase14_Bug_Saving::hintDisplay() {
  // The hands in the picture hold a pin of their own.
  parkPin();
  const auto hintIndication = addSprite("phase14_indication.png", {419, 283}, 20);
  hintIndication->setRotation(30);
  hintIndication->run(sequence(delay(1), rotateTo(0.2, -30)));
  const auto hintButton = addSprite("phase15_Buttons (1).png", {519, 900}, 20);
  hintButton->run(sequence(moveTo(1, {477, 397}), moveTo(1, {-100, 554})));
  // Both pictures go 1.5 seconds after the hint began, just as play starts, so the button's second
  // move is cut off halfway.
  for (const auto& part : {hintIndication, hintButton})
    part->run(sequence(delay(kStartSeconds - kHintSeconds), removeSelf()));
}

void Phase14_Bug_Saving::startGame() {
  parkPin();
  setTouchOn();
  setUpdating(true);
  everyStep(&Phase14_Bug_Saving::createButton);
  everyStep(&Phase14_Bug_Saving::createBugCreate2);
  createBug();
  createBug();
}

// Runs at every step; a change of pace applies from the next call on. Star counts outside the
// ranges, such as 34 or 50, keep the delay already reached.
void Phase14_Bug_Saving::createButton() {
  once(buttonDelay, &Phase14_Bug_Saving::addButton);
  if (starsWithin(26, 33) || starsWithin(36, 48) || starsWithin(51, 68) || starsWithin(71, 149))
    buttonDelay = 1;
  if (game.currantStar >= 152) buttonDelay = 0;
}

void Phase14_Bug_Saving::createBugCreate2() {
  once(bugDelay, &Phase14_Bug_Saving::createBug);
  if (starsWithin(26, 33)) bugDelay = 3;
  if (starsWithin(36, 48) || game.currantStar > 70) bugDelay = 2;
}

void Phase14_Bug_Saving::addButton() {
  offerBonus();
  if (++buttonCount == kFirstHardButton) spinInRedStar(*starIcon, kStarScale);
  const int look = 1 + randomBelow(35);
  // The drop range follows the stones as they are drawn now, even in mid-move. At the start it
  // runs from 362 to 750; with the stones at their closest, 160 inwards, it runs from 522 to 590,
  // so it is never empty.
  const int spawnMinX = static_cast<int>(stoneLeft.sprite->position().x) + kStoneClearance;
  const int spawnMaxX = static_cast<int>(stoneRight.sprite->position().x) - kStoneClearance;
  const Point start{spawnMinX + randomBelow(spawnMaxX - spawnMinX + 1), 900 + randomBelow(101)};

  const auto sprite = addSprite(format("phase15_Buttons (%d).png", look), start, 15);
  b2Body* body = world.createBody(b2_dynamicBody, start);
  // The circle takes 60 per cent of the picture's half-width: a picture 100 points wide gets a
  // radius of 30 points, turned into metres.
  addCircleFixture(*body, 0.6f * sprite->size().width / 2 / POINTS_PER_METRE, kButtonMaterial);
  body->SetBullet(true);
  body->SetAngularVelocity(3);
  body->SetAngularDamping(5);
  buttons.push_back({{sprite, body}});
}

// A kinematic body keeps the velocity it is given, is not pushed by buttons, and in Box2D does not
// collide with the static stones and pin.
void Phase14_Bug_Saving::createBug() {
  const Thing bug{addSprite("phase14_Bug_1.png", kBugStart, 13),
                  world.createBody(b2_kinematicBody, kBugStart)};
  bug.sprite->run(walking());
  addBoxFixture(*bug.body, {1.8f, 1.5f}, kBugMaterial);
  bug.body->SetLinearVelocity({kBugSpeed, 0});
  bugs.push_back(bug);
}

void Phase14_Bug_Saving::update() {
  // Touches that arrive between two updates count as landing together, even if they come in
  // separate events.
  fingersJustLanded = 0;
  world.step();
  followBodies();
  // Pictures are larger than their bodies: nothing is judged until something really touches.
  if (world.contacts().empty()) return;
  for (Button& button : buttons) {
    // Saving goes by the overlap of the pictures, not by a contact of the bodies. The saved flag
    // keeps the same button from earning a star at each step of the overlap.
    if (!button.saved && pin.sprite->visible() && pin.sprite->overlaps(*button.sprite)) save(button);
    for (const MyContact& contact : world.contacts()) judgeContact(contact, button);
    if (button.body->GetLinearVelocity().y > kFastestRise) button.body->SetLinearVelocity({5, 5});
  }
}

void Phase14_Bug_Saving::followBodies() {
  // Actions move only the stones' pictures; without this, buttons would still bounce where the
  // stones used to be.
  for (const Thing* stone : {&stoneLeft, &stoneRight}) placeBody(*stone->body, stone->sprite->position());
  std::erase_if(bugs, [this](const Thing& bug) {
    bug.sprite->setPosition(positionOf(*bug.body));
    if (bug.sprite->position().x <= kField.right()) return false;
    destroy(bug);
    return true;
  });
  std::erase_if(buttons, [this](const Button& button) {
    const Point place = positionOf(*button.body);
    button.sprite->setPosition(place);
    // A button that neither a save, the pin nor a bug has made harmless is a miss once it falls
    // below -100.
    const bool missed = !isHarmless(*button.body) && place.y < kField.y;
    if (missed) {
      ++counter_inSton;
      counter_outSton = 0;
      moveStone();
    }
    // Harmless buttons are dropped on any side of the field; the others stay until they fall below
    // it, since they begin above its top.
    const bool gone = missed || (isHarmless(*button.body) && !kField.contains(place));
    if (gone) destroy(button);
    return gone;
  });
}

// The Thing is left with a dead body pointer, so the caller must drop it from its list at once, as
// the erase_if predicates do by returning true.
void Phase14_Bug_Saving::destroy(const Thing& thing) {
  thing.sprite->removeFromParent();
  world->DestroyBody(thing.body);
}

void Phase14_Bug_Saving::save(Button& button) {
  addBurst("spark.plist", button.sprite->position(), 200);
  audio().playEffect("pin touch.ogg");
  button.saved = true;
  // This spares the bugs from now on, and keeps the button's later fall from counting as a miss.
  makeHarmless(*button.body);
  addStar();
  ++counter_outSton;
  counter_inSton = 0;
  moveStone();
}

// update offers each contact to each button, so a null partner just means that this button has no
// part in it. Stones and other buttons as partners need no action.
void Phase14_Bug_Saving::judgeContact(const MyContact& contact, const Button& button) {
  const b2Body* other = contact.partnerOf(button.body);
  if (!other) return;
  if (other == pin.body) {
    makeHarmless(*button.body);
    button.body->ApplyForceToCenter({0, 500}, true);
  } else if (const auto bug = std::ranges::find(bugs, other, &Thing::body); bug != bugs.end()) {
    makeHarmless(*button.body);
    hurt(*bug);
  }
}

void Phase14_Bug_Saving::hurt(const Thing& bug) {
  audio().playEffect("insect ouch 2.ogg");
  bug.sprite->setPicture("phase14_Bug_5.png");
  // The walk has to stop, or its next frame would replace the picture just set.
  stopBugActoion();
  once(1, &Phase14_Bug_Saving::resumBugAction);
  // What counts is how many buttons have been dropped so far, not which one struck: an early
  // button that hits after the thirtieth has appeared ends the level too.
  if (buttonCount >= kFirstHardButton) once(1, &Phase14_Bug_Saving::gameComplite);
}

// The walk is stopped, not paused: closing the mini-game menu would resume it.
void Phase14_Bug_Saving::stopBugActoion() {
  for (const Thing& bug : bugs) {
    bug.sprite->stopAllActions();
    bug.body->SetLinearVelocity({0, 0});
  }
}

void Phase14_Bug_Saving::resumBugAction() {
  for (const Thing& bug : bugs) {
    // A bug that entered during the pause is walking already and must not get a second walk on
    // top.
    if (!bug.sprite->hasActions()) bug.sprite->run(walking());
    bug.body->SetLinearVelocity({kShakenBugSpeed, 0});
  }
}

// At most one counter is above zero, since a miss clears the saves and a save clears the misses.
// The eighth in a row starts the run over, even if shiftStones then refuses to move.
void Phase14_Bug_Saving::moveStone() {
  debugLog("counter_inSton %d", counter_inSton);
  if (counter_inSton >= kRunThatMovesStones) {
    counter_inSton = 0;
    shiftStones(kStoneStep);
  }
  debugLog("counter_outSton %d", counter_outSton);
  if (counter_outSton >= kRunThatMovesStones) {
    counter_outSton = 0;
    shiftStones(-kStoneStep);
  }
}

// The limits are checked against where the stones will end up, so moves still under way cannot add
// up past them. Four closing steps reach 160; a fifth would make 200, above the limit of 194, and
// changes nothing.
void Phase14_Bug_Saving::shiftStones(int inwards) {
  const int inset = stoneInset + inwards;
  if (inset < kLeastInset || inset > kMostInset) return;
  stoneInset = inset;
  stoneLeft.sprite->run(moveBy(0.5, {inwards, 0}));
  stoneRight.sprite->run(moveBy(0.5, {-inwards, 0}));
}

void Phase14_Bug_Saving::touchesBegan(Touches touches) {
  for (const auto& tuft : grass) {
    if (!tuft->contains(touches.front().position)) continue;
    playClick();
    EffectActions::EntryAction(*tuft, 2, ActionEffects::Shake);
  }
  for (const Touch& touch : touches) {
    fingers[touch.id] = touch.position;
    ++fingersJustLanded;
  }
  // Two fingers that land together make a pin of full size.
  placePin(fingersJustLanded == 2 ? 1 : pin.sprite->scaleX());
}

void Phase14_Bug_Saving::touchesMoved(Touches touches) {
  fingers.clear();
  for (const Touch& touch : touches) fingers[touch.id] = touch.position;
  if (touches.size() != 2) return;
  const float span = distance(touches[0].position, touches[1].position);
  const float spanBefore = distance(touches[0].previous, touches[1].previous);
  // The pin grows with the spread: at scale 0.5, fingers going from 200 to 300 points apart give
  // 0.75. A previous span near zero is not divided by; the 0 passed instead ends up as the
  // smallest pin.
  placePin(spanBefore > kNoSpan ? pin.sprite->scaleX() * span / spanBefore : 0);
}

// Lifting one finger hides the pin. A finger that stays down remains in the map and can make a new
// pin with the next one to land.
void Phase14_Bug_Saving::touchesEnded(Touches touches) {
  for (const Touch& touch : touches) fingers.erase(touch.id);
  parkPin();
}

// Lays the pin between the fingers, if there are just two and one of them was among the first two down.
void Phase14_Bug_Saving::placePin(float scale) {
  if (fingers.size() != 2 || fingers.begin()->first > 1) return;
  // The map is sorted by id, so the two ends keep their roles whatever order the event lists the
  // touches in.
  const Point first = fingers.begin()->second;
  const Point second = fingers.rbegin()->second;
  const Point span = second - first;
  const Point middle = lerp(first, second, 0.5f);
  const float degrees = std::atan2(span.y, span.x) * kPinDegreesPerRadian;
  scale = span.length() > kNoSpan ? std::clamp(scale, kSmallestPin, 1.0f) : kSmallestPin;

  // The old fixture has to go first, or each finger move would add another shape to the body.
  parkPin();
  pin.sprite->setVisible(true);
  pin.sprite->setPosition(middle);
  pin.sprite->setRotation(-degrees);
  pin.sprite->setScale(scale);
  pin.body->SetTransform(toMetres(middle), toRadians(degrees));
  addBoxFixture(*pin.body, {4.1f * scale, scale}, kPinMaterial);
}

// The sprite keeps its scale for the next placing. Parking twice does no harm, because a body
// without a fixture has nothing to destroy.
void Phase14_Bug_Saving::parkPin() {
  pin.sprite->setVisible(false);
  if (b2Fixture* pinFixture = pin.body->GetFixtureList()) pin.body->DestroyFixture(pinFixture);
}

}  // namespace marrowpine
