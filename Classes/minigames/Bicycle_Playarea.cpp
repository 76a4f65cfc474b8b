/*
 * Runs the bicycle game on timers that start together in startPlay(). One slides the road and all
 * that lies on it to the left, one lays new objects beyond the right edge, one tests the rider
 * against the objects of his lane, and one counts the hurdles that have gone by. The rider himself
 * moves only up and down. The timers share the three object lists, whose order matters: new
 * objects go at the back, and the last hurdle is the mark from which the next ones are placed.
 */
#include "Classes/minigames/Bicycle_Playarea.h"

#include <algorithm>

#include "Classes/locale/Language.h"
#include "Classes/ui/QVRImage.h"

namespace marrowpine {
namespace {

// Both bounds are exclusive. A hurdle knocked over at 605 comes to rest at 505, inside the middle
// lane's 505.5, and can be hit again there; one from 455 comes to 355, which is already outside
// the bottom lane.
struct Lane {
  float objectY;
  // Objects between these heights can be hit. The middle lane reaches up to a hurdle that fell from the top.
  float above;
  float below;
};

constexpr Lane kLanes[] = {{300, 299, 355}, {455, 454, 505.5}, {605, 604, 656}};
constexpr int kLaneCount = std::size(kLanes);
constexpr Point kRiderStart{263, 340};
constexpr Point kHubs[] = {{32, -50}, {-36, -50}};
constexpr float kLaneChange = 140;

// Both the length of one slide and the time between slides, so that each begins as the last one
// ends and the road does not jerk.
constexpr double kScrollSeconds = 0.19;
constexpr float kNormalStep = 200;
// On top of the normal step.
constexpr float kBoostStep = 220;
constexpr double kBoostSeconds = 5;

constexpr float kFirstHurdleX = 2024;
constexpr float kHurdleGap = 1400;
// The road is laid out no further than this, which no boost covers between two turns of the generator.
constexpr float kHorizonX = 4000;
constexpr int kHurdleKinds = 4;
constexpr float kHurdleFall = 100;
// The target of 60 therefore takes 30 hurdles.
constexpr int kPointsPerHurdle = 2;
constexpr int kTicksPerWatch = 4;

enum Depth { kRoadZ = 1, kObjectZ = 3, kRiderZ = 5, kTyreZ = 6, kFallenZ = 15, kBonusZ = 26, kButtonZ = 30 };

float randomLaneY() { return kLanes[randomBelow(kLaneCount)].objectY; }

// Frees what has been collected or has left the screen, and tells how many that were.
int freeSpent(std::vector<Ref<Sprite>>& objects) {
  // Two passes: the first takes what is off the screen from its parent, and the second drops
  // whatever has no parent. A collected object has already left its parent, so the second pass
  // finds it as well.
  for (const Ref<Sprite>& object : objects) {
    if (object->boundingBox().right() < 0) object->removeFromParent();
  }
  return static_cast<int>(
      std::erase_if(objects, [](const Ref<Sprite>& object) { return !object->parent(); }));
}

}  // namespace

Bicycle_Playarea::Bicycle_Playarea()
    : MiniGameShell({.number = 3,
                     .helpPicture = "Minigame_Hint_Bycicle.png",
                     .highScoreKey = "PlayareaHighScore",
                     .startDelay = 1.2,
                     .clockTick = 0.8,
                     .laterClockTick = 1,
                     .target = 60,
                     .rewardDelay = 0,
                     .freezeAtTimeUp = Freeze::RulesOnly,
                     .looks = {.hudShiftX = -40,
                               .firstScore = "0",
                               .targetTitleY = 405,
                               .highScoreTitleY = 402.75,
                               .yourScoreTitleY = 543.75}}) {}

void Bicycle_Playarea::build() {
  const auto roadLayer = add(Layer::create(), kRoadZ);
  for (std::size_t index = 0; index < roadPieces.size(); ++index) {
    roadPieces[index] = roadLayer->addSprite("Bicycle_bg.jpg", {index * kWindowSize.width, kWindowCentre.y});
    roadPieces[index]->setAnchor({0, 0.5});
    // Every second piece is mirrored so that equal edges meet. The number of pieces has to stay
    // even, or two of the same kind would touch when the first is moved behind the last.
    roadPieces[index]->setFlippedX(index % 2 == 1);
  }
  riderSprite = addSprite("Character (2).png", kRiderStart, kRiderZ);
  for (const Point hub : kHubs) {
    tyres_.emplace_back(addSprite("Bicycle_Tyre_Both.png", kRiderStart + hub, kTyreZ))->setScale(0.8f);
  }
  upItem = addLaneButton("L10_Up.png", {180, 100}, 1);
  downItem = addLaneButton("L10_Down.png", {834, 100}, -1);
  // fun_Generate_Pattern() reads the last hurdle without a test for an empty list, so one has to
  // be there before the timers start.
  addHurdle({kFirstHurdleX, kLanes[0].objectY});

  const TextStyle style{.font = "Brady Bunch Remastered", .size = 50, .colour = {255, 255, 0}, .outline = 4};
  const std::string bonus = format("+%d \n ", kTicksPerWatch) + QvrMultiLanguageString("seconds");
  timeBonusLabel = add(Label::create(bonus, style), kBonusZ);
  timeBonusLabel->setVisible(false);
}

void Bicycle_Playarea::startPlay() {
  upItem->setEnabled(true);
  downItem->setEnabled(true);
  every(kScrollSeconds, &Bicycle_Playarea::fun_backGround_Move);
  every(0.2, &Bicycle_Playarea::fun_Generate_Pattern);
  every(0.1, &Bicycle_Playarea::fun_Check_InterSect);
  every(0.5, &Bicycle_Playarea::fun_ProgressFill);
  for (const Ref<Sprite>& tyre : tyres_) tyre->run(forever(rotateBy(0.1, 90)));
}

Ref<MenuItem> Bicycle_Playarea::addLaneButton(const char* picture, Point foot, int lanesUp) {
  // The button is looked up when it is pressed, because upItem and downItem are not yet set while
  // this method runs.
  const auto onPress = [this, lanesUp] { changeLane(lanesUp, lanesUp > 0 ? *upItem : *downItem); };
  const Ref<MenuItem> button = addButton(picture, foot, onPress, kButtonZ);
  button->setAnchor({0.5, 0});
  button->setEnabled(false);
  return button;
}

void Bicycle_Playarea::changeLane(int lanesUp, MenuItem& button) {
  audio().playEffect("number press.ogg");
  const int lane = currentLane + lanesUp;
  // The rider stays put at the outer lanes, though the click has sounded: from lane 2, up would
  // give 3.
  if (lane < 0 || lane >= kLaneCount) return;
  currentLane = lane;
  // A quick second press can come during the squeeze, so the button first goes back to full size.
  button.stopAllActions();
  button.setScale(1);
  button.run(sequence(scaleTo(0.1, 1, 0.9f), scaleTo(0.1, 1)));
  const Point shift{0, lanesUp * kLaneChange};
  riderSprite->setPosition(riderSprite->position() + shift);
  // The tyres are sprites of their own, not children of the rider, and have to be shifted with
  // him.
  for (const Ref<Sprite>& tyre : tyres_) tyre->setPosition(tyre->position() + shift);
}

void Bicycle_Playarea::fun_backGround_Move() { scroll(kNormalStep); }
void Bicycle_Playarea::fun_SpeedAction() { scroll(kBoostStep); }
void Bicycle_Playarea::fun_Reset_Speed() { cancel(&Bicycle_Playarea::fun_SpeedAction); }

void Bicycle_Playarea::scroll(float step) {
  const Action slide = moveBy(kScrollSeconds, {-step, 0});
  // The pieces form a ring, so the one before the first is the last. A piece that is a full window
  // to the left goes behind its predecessor.
  const Sprite* predecessor = roadPieces.back().get();
  for (const Ref<Sprite>& piece : roadPieces) {
    piece->run(slide);
    if (piece->position().x <= -kWindowSize.width) {
      piece->setPosition(predecessor->position() + Point{predecessor->size().width, 0});
    }
    predecessor = piece.get();
  }
  // During a boost a second slide runs beside the normal one, and together they move everything
  // 200 + 220 = 420 points in 0.19 seconds.
  for (const RoadObjects* kind : {&hurdles_, &watches_, &arrows_}) {
    for (const Ref<Sprite>& object : *kind) object->run(slide);
  }
}

void Bicycle_Playarea::fun_Generate_Pattern() {
  const float lastX = hurdles_.back()->position().x;
  // At most one hurdle is added a turn. From 2024 the first turns add 3424 and then 4824, after
  // which nothing comes until that one has slid to 4000 or less.
  if (lastX > kHorizonX) return;
  addHurdle({lastX + kHurdleGap, randomLaneY()});
  if (randomBelow(6) == 0) addPickup(watches_, "L10_Watch.png");
  if (randomBelow(4) == 0) addPickup(arrows_, "L10_aRROW.png");
}

void Bicycle_Playarea::addHurdle(Point position) {
  const auto hurdle = QVRImage::imageAdd(format("L10_Hurdle_%d.png", 1 + randomBelow(kHurdleKinds)));
  hurdle->applyPosition(position.x, position.y);
  hurdles_.push_back(add(hurdle, kObjectZ));
}

void Bicycle_Playarea::addPickup(RoadObjects& kind, const char* picture) {
  // Measured from the hurdle just added, so that has to be laid first. The pickup lies 200 to 799
  // points behind it, well short of the next hurdle at 1400.
  const float x = hurdles_.back()->position().x + static_cast<float>(200 + randomBelow(600));
  kind.push_back(addSprite(picture, {x, randomLaneY()}, kObjectZ));
}

void Bicycle_Playarea::fun_Check_InterSect() {
  if (const auto hurdle = firstHit(hurdles_)) knockOver(*hurdle);
  if (const auto watch = firstHit(watches_)) collectWatch(*watch);
  if (const auto arrow = firstHit(arrows_)) collectArrow(*arrow);
  // Only watches and arrows are freed here. Hurdles are left to fun_ProgressFill(), which needs
  // their number for the score.
  freeSpent(watches_);
  freeSpent(arrows_);
}

Ref<Sprite> Bicycle_Playarea::firstHit(const RoadObjects& kind) const {
  const Lane& lane = kLanes[currentLane];
  const auto hit = std::ranges::find_if(kind, [&](const Ref<Sprite>& object) {
    // The lane is tested as well as the overlap, because the rider's picture can reach into
    // objects of a neighbouring lane.
    const float y = object->position().y;
    return y > lane.above && y < lane.below && object->overlaps(*riderSprite);
  });
  return hit == kind.end() ? nullptr : *hit;
}

void Bicycle_Playarea::knockOver(Sprite& hurdle) {
  audio().playEffect("Cycle passing.ogg");
  // This also cuts short the slide in progress, but the hurdle stays in hurdles_, so the next
  // scroll carries it on with the road and it still scores when it leaves.
  hurdle.stopAllActions();
  hurdle.setZ(kFallenZ);
  hurdle.run(spawn(rotateTo(0.5, 180), moveBy(0.1, {0, -kHurdleFall})));
  fun_Reset_Speed();
}

void Bicycle_Playarea::collectWatch(Sprite& watch) {
  audio().playEffect("time collect.ogg");
  addTicks(kTicksPerWatch);
  // A second watch may come while the label still rises from the first, and the old move would
  // drag it from its new place.
  timeBonusLabel->stopAllActions();
  timeBonusLabel->setPosition(watch.position());
  timeBonusLabel->setScale(0.5);
  timeBonusLabel->run(sequence(show(), spawn(scaleTo(0.5, 1), moveBy(0.5, {0, 100})), delay(0.1), hide()));
  watch.removeFromParent();
}

// A further arrow gives one more push, but does not prolong the boost.
void Bicycle_Playarea::collectArrow(Sprite& arrow) {
  // The first push comes at once; the timer set next adds the later ones.
  fun_SpeedAction();
  every(kScrollSeconds, &Bicycle_Playarea::fun_SpeedAction);
  once(kBoostSeconds, &Bicycle_Playarea::fun_Reset_Speed);
  arrow.removeFromParent();
}

void Bicycle_Playarea::fun_ProgressFill() {
  // Freeing comes before counting, so a hurdle is either among the freed or among the leaving,
  // never both. The score is worked out afresh each time: 3 freed and 1 leaving give 2 * 4 = 8.
  hurdlesFreed_ += freeSpent(hurdles_);
  const auto leaving =
      std::ranges::count_if(hurdles_, [](const Ref<Sprite>& hurdle) { return hurdle->position().x < 0; });
  setScore(kPointsPerHurdle * (hurdlesFreed_ + static_cast<int>(leaving)));
}

}  // namespace marrowpine
