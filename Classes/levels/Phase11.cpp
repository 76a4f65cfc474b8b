/*
 * Moves the world instead of the bug: touches set a target and schedule Move_Bg, which scrolls two
 * lands and a river down past a bug that, in play, moves only sideways. Step callbacks booked in
 * build drift insects and hurdles, look for collisions, steer and turn the bug, and watch the
 * clock. They share flags, above all isRewinding, which reverses the scroll and silences the
 * collision checks while a butterfly brings back a bug that left the screen. Movements start and
 * stop by scheduling and cancelling methods, so a new state has to cancel what the old one booked.
 */
#include "Classes/levels/Phase11.h"

#include "Classes/levels/Garden.h"
#include "Classes/ui/Insects.h"

namespace marrowpine {
namespace {

constexpr Point kBugHome{512, 200};
constexpr float scrollStep = 5;
constexpr float kLandLength = 1536;
constexpr double kRiverSeconds = 20;
constexpr const char* kPraise[] = {"Good job.ogg", "you did it.ogg", "superb.ogg", "wow.ogg"};

struct Lane {
  float y;
  const char* frames;
  // In points a step, to the right.
  float speed;
};
// The sign of the speed also decides which way an insect faces. Four lanes with five start places
// make 20 insects a land, 400 apart, and the stretch they drift over in Move_Hurdles, -300 to
// 1700, is five such gaps long.
constexpr Lane kLanes[] = {{400, kCockroach, -2}, {600, kBug, 2}, {800, kBeetle, 2}, {1000, kAnt, -2}};
constexpr float kLaneXs[] = {100, 500, 900, 1300, 1700};
constexpr int kLeavesPerLand = 6;
constexpr Rect kLeafGround{100, 400, 800, 600};

}  // namespace

void Phase11::build() {
  for (int index = 0; Land & land : lands_) {
    land.node = add(Node::create(), {0, kLandLength * index++});
    land.node->addSprite("phase11_BG_Ipad.jpg", {768, 768});
    set_bugs_Pattern(land);
    Set_Other_Leaves(land);
  }
  riverLayer = add(River::create(), {0, 1152});
  mainChar = addSprite("Phase11_Main_Char1.png", kBugHome, 10);
  Character_Anim();
  targetPoint = kBugHome;

  butterFly = addSprite("phs11_butterFly_anim1.png", {1500, 200}, 9);
  butterFly->run(forever(animate(0.1, numbered("phs11_butterFly_anim%d.png", 1, 6))));
  carriedChar = butterFly->addSprite("Phase11_Main_Char1.png", butterFly->size().centre(), 2);
  carriedChar->setVisible(false);
  addClock();

  everyStep(&Phase11::Move_Hurdles);
  everyStep(&Phase11::Main_Char_Intersection);
  everyStep(&Phase11::Main_Char_MoveX);
  // From the start, so that the very first touch turns the bug, wherever the finger is.
  everyStep(&Phase11::Main_Char_Rotation);
  every(1, &Phase11::Main_Char_River_Hurdle_Intersection);
  everyStep(&Phase11::Timer_Progess);
  setTouchEnabled(!hintRequested());
  hintRequested() ? once(0.5, &Phase11::Hint) : once(1, &Phase11::Timer_Start);
}

// Fills the list once, before any step runs. Main_Char_Intersection keeps pointers to its entries,
// so adding insects during play could leave lastInsectHit dangling.
void Phase11::set_bugs_Pattern(Land& land) {
  for (const Lane& lane : kLanes) {
    for (const float x : kLaneXs) {
      land.insects.push_back(
          {land.node->add(createWalker(lane.frames, lane.speed > 0 ? 90 : -90), {x, lane.y}, 2), lane.speed});
    }
  }
}

// Runs again whenever a land moves back to the top, so the old leaves have to go first. They are
// children of the land and scroll with it.
void Phase11::Set_Other_Leaves(Land& land) {
  for (const Ref<Sprite>& leaf : land.otherLeaves) leaf->removeFromParent();
  land.otherLeaves.resize(kLeavesPerLand);
  for (Ref<Sprite>& leaf : land.otherLeaves) {
    const std::string picture = format("Phase11_leave%d.png", 1 + randomBelow(6));
    leaf = land.node->addSprite(picture, randomPointIn(kLeafGround));
    leaf->setRotation(static_cast<float>(50 + randomBelow(311)));
  }
}

// The hand goes ahead, and the bug hops after it twice.
void Phase11::Hint() {
  hintRunning = true;
  const auto hintHand = addHintHand({550, 200});
  hintHand->setVisible(false);
  hintHand->run(sequence(delay(1), show(), delay(0.5), moveTo(1, {600, 350}), delay(1.2),
                         moveTo(1, {600, 450}), delay(0.5), removeSelf()));
  const auto hop = [](Point to, float rotation) {
    return sequence(spawn(jumpTo(0.6, to, 50, 1), scaleTo(0.3, 1.1f), rotateTo(0.1, rotation)),
                    scaleTo(0.1, 1));
  };
  // A hop takes 0.6 + 0.1 seconds, so the second one starts at 4.2 and the bug is home at 5.4,
  // before touch and clock start at 6.
  mainChar->run(
      sequence(delay(2.5), hop({550, 350}, 30), delay(1), hop({550, 450}, 0), delay(0.5), place(kBugHome)));
  every({.interval = 1.5, .first = 2.5, .repeats = 1}, &Phase11::Hint_Char_Jump_Sound);
  once(6, &Phase11::setTouchOn);
  once(6, &Phase11::Timer_Start);
}

void Phase11::Hint_Char_Jump_Sound() { audio().playEffect("button jump.ogg"); }

void Phase11::Timer_Start() {
  hintRunning = false;
  startClock(kRiverSeconds);
}

void Phase11::Timer_Progess() {
  if (clockRanOut()) Game_Complete();
}

// The target is stored before the height check, so a finger below the bug can steer it without
// starting the walk. With the bug at 200, a new touch has to be above 200 to start it, a moved one
// above 250.
void Phase11::walkTowards(Point point, float leastAhead) {
  targetPoint = point;
  if (point.y <= mainChar->position().y + leastAhead) return;
  if (!isWalking) {
    isWalking = true;
    // The direct call makes the first hop come with the touch. A hop lasts 0.5 + 0.5 seconds,
    // which is the timer's period.
    Character_Scale_In_Out_Action();
    cancel(&Phase11::Character_Scale_In_Out_Action);
    every(1, &Phase11::Character_Scale_In_Out_Action);
    // bump and startRescue cancel the steering and leave isWalking false, so the next walk has to
    // book it again.
    everyStep(&Phase11::Main_Char_MoveX);
  }
  everyStep(&Phase11::Move_Bg);
  everyStep(&Phase11::Main_Char_Rotation);
}

// Every stop locks touch for a second.
void Phase11::standStill() {
  isWalking = false;
  cancel(&Phase11::Move_Bg);
  cancel(&Phase11::Character_Scale_In_Out_Action);
  // Ends the frame animation along with a hop that may be half done, hence the reset of the scale
  // and the new Character_Anim.
  mainChar->stopAllActions();
  mainChar->setScale(1);
  Character_Anim();
  setTouchOff();
  once(1, &Phase11::setTouchOn);
}

// With the target on the bug itself, Main_Char_MoveX has no distance left to close. Cancelling the
// rotation keeps the heading the bug had.
void Phase11::release() {
  standStill();
  targetPoint = mainChar->position();
  cancel(&Phase11::Main_Char_Rotation);
}

void Phase11::touchesEnded(Touches touches) {
  release();
  for (const Land& land : lands_) {
    // Leaves are placed relative to their land: with the land at -300, a touch at y 200 is looked
    // up at 500.
    if (pressLeafAt(land.otherLeaves, touches.front().position - land.node->position())) return;
  }
}

// The bookings name this version, so the end of a lock also lets bump show the next accident.
void Phase11::setTouchOn() {
  accidentShown = false;
  LevelContract::setTouchOn();
}

void Phase11::Character_Anim() {
  mainChar->run(forever(animate(0.1, numbered("Phase11_Main_Char%d.png", 1, 6))));
}

void Phase11::Character_Scale_In_Out_Action() {
  mainChar->run(sequence(scaleTo(0.5, 1.2f), scaleTo(0.5, 1)));
  audio().playEffect("button jump.ogg");
}

// The bug steers on land only.
void Phase11::Main_Char_MoveX() {
  // A target 88 points away is approached in 20 steps of 3, until 28 are left. The margin of 30
  // keeps the bug from jittering around the finger.
  const float aside = targetPoint.x - mainChar->position().x;
  if (std::abs(aside) <= 30 || mainChar->overlaps(*riverLayer)) return;
  mainChar->setPosition(mainChar->position() + Point{std::copysign(3, aside), 0});
}

// The hint's hops turn the bug themselves.
void Phase11::Main_Char_Rotation() {
  if (!hintRunning) mainChar->setRotation(headingOf(targetPoint - mainChar->position()));
}

void Phase11::scroll(float by) {
  for (Node* node :
       std::initializer_list<Node*>{lands_[0].node.get(), lands_[1].node.get(), riverLayer.get()}) {
    node->setPosition(node->position() + Point{0, by});
  }
}

void Phase11::Move_Bg() {
  scroll(isRewinding ? scrollStep : -scrollStep);
  if (isRewinding) {
    // Both must hold: the river is back above the bug, and the butterfly has set the bug down. A
    // river already past 400 goes on rising until Set_Char_Position hides the carried copy.
    if (riverLayer->position().y <= 400 || carriedChar->visible()) return;
    isRewinding = false;
    cancel(&Phase11::Move_Bg);
    once(2, &Phase11::setTouchOn);
    return;
  }
  for (Land& land : lands_) {
    // 1236 is -1836 plus two land lengths. The first land, starting at 0, is caught at -1840 while
    // the other is at -304; its new place, 1231, is 1535 above that, so the two overlap by one
    // point and leave no gap.
    if (land.node->position().y >= -1836) continue;
    land.node->setPosition({0, 1236 - scrollStep});
    Set_Other_Leaves(land);
  }
  if (riverLayer->position().y < -kWindowSize.height) {
    riverLayer->setPosition({0, kWindowSize.height - scrollStep});
    riverLayer->Set_Hurdle_Pattern();
    riverCrossed = false;
  }
  // The test stays true for many steps, and the flag holds the award to one until the river moves
  // back up. Scrolling from 1152, the river first passes at -473, as 200 > 197.
  if (!riverCrossed && !ended() && kBugHome.y > riverLayer->position().y + 670) {
    riverCrossed = true;
    audio().playEffect(randomOf(kPraise));
    flyStar({900, 200});
    once(0.5, &Phase11::addStar);
    Timer_Start();
  }
}

void Phase11::Move_Hurdles() {
  const float x = mainChar->position().x;
  // The carry at the end of an earlier step can have pushed the bug out. A rescue started here
  // sets isRewinding, which skips the carry below.
  if (!isRewinding && (x < 0 || x > kWindowSize.width)) startRescue();
  riverLayer->drift();
  for (const Land& land : lands_) {
    for (const Insect& insect : land.insects) driftBetween(*insect.sprite, insect.speed, -300, 1700);
  }
  if (!isRewinding)
    mainChar->setPosition(mainChar->position() + Point{riverLayer->carry(mainChar->boundingBox()), 0});
}

// A hurdle under the bug stops the walk, and one just ahead allows one more step. A moving finger starts it
// again.
void Phase11::Main_Char_River_Hurdle_Intersection() {
  if (isRewinding) return;
  if (riverLayer->touchesHurdle(mainChar->boundingBox())) {
    cancel(&Phase11::Move_Bg);
  } else if (riverLayer->hurdleJustAhead(mainChar->position())) {
    cancel(&Phase11::Move_Bg);
    // One call scrolls by just 5 points. isWalking stays true meanwhile, so only the scroll needs
    // booking again.
    once(0.5, &Phase11::Move_Bg);
  }
}

void Phase11::Main_Char_Intersection() {
  if (hintRunning || isRewinding) return;
  const Rect bug = mainChar->boundingBox();
  for (Land& land : lands_) {
    for (const Insect& insect : land.insects) {
      const Point place = land.node->position() + insect.sprite->position();
      // The hit area is a 10 by 10 square at the insect's position, so brushing its picture does
      // not count. A bug that still stands on the insect after a stop would otherwise be bumped at
      // every step.
      if (&insect == land.lastInsectHit || !bug.intersects({place.x - 10, place.y - 10, 10, 10})) continue;
      land.lastInsectHit = &insect;
      return bump();
    }
  }
}

void Phase11::bump() {
  standStill();
  if (accidentShown) return;
  accidentShown = true;
  cancel(&Phase11::Main_Char_MoveX);
  audio().playEffect(randomBelow(2) == 1 ? "bug accident 1.ogg" : "bug accident.ogg");
  addBurst("Phase11_Particle.plist", mainChar->position() + Point{0, 10}, kEffectZ)->setScale(0.4f);
}

// The bug has been carried off one side: a butterfly brings it back from there while the world rewinds.
void Phase11::startRescue() {
  // The bug is outside the window here, so a positive x means the right side. From there the
  // butterfly flies from 1400, 500 to the bug's home and on to 412, -300.
  const bool right = mainChar->position().x > 0;
  const float inwards = right ? -1 : 1;
  crossImageCreate(mainChar->position(), false)->run(moveBy(0.5, {100 * inwards, 0}));
  mainChar->setVisible(false);
  carriedChar->setVisible(true);
  butterFly->setPosition({right ? 1400 : -300, 500});
  butterFly->setRotation(135 * inwards);
  butterFly->run(sequence(moveTo(2, kBugHome), moveTo(2, {kBugHome.x + 100 * inwards, -300})));
  // Matches the butterfly's first leg, so the real bug appears where and when the copy arrives.
  once(2, &Phase11::Set_Char_Position);

  isRewinding = true;
  isWalking = false;
  cancel(&Phase11::Move_Bg);
  everyStep(&Phase11::Move_Bg);
  cancel(&Phase11::Character_Scale_In_Out_Action);
  cancel(&Phase11::Main_Char_MoveX);
  // A release would stop the rewind half way.
  cancel(&Phase11::setTouchOn);
  setTouchOff();
}

void Phase11::Set_Char_Position() {
  carriedChar->setVisible(false);
  mainChar->setVisible(true);
  mainChar->setPosition(kBugHome);
}

}  // namespace marrowpine
