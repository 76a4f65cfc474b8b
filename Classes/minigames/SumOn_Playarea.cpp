/*
 * Plays one board of the sum game and hands over to the next. build() either carries on from the
 * stored clock and score or starts a first board, then stacks the boxes and draws a target from
 * their own numbers. A tap goes through take(), which compares the selected sum with the target; a
 * match runs clearSelected(), and a second later createNextTarget() draws again. An empty board
 * gives the target 0, the sign for startNextBoardIfDue() to store the figures and replace the
 * scene.
 */
#include "Classes/minigames/SumOn_Playarea.h"

#include <algorithm>
#include <numeric>

namespace marrowpine {
namespace {

struct Layout {
  int columns;
  Point anchor;
};

// One of these is picked at random for each board, giving 9 or 12 boxes.
constexpr Layout kLayouts[] = {{3, {200, 150}}, {4, {135, 145}}};
constexpr int kRows = 3;
constexpr int kHighestNumber = 9;
constexpr std::size_t kNumbersInTarget = 3;
// Boxes are made row by row from the bottom, so the first target comes from the two lower rows of
// a 4-column board, or from all but the top right box of a 3-column one.
constexpr std::size_t kBoxesInFirstDraw = 8;
constexpr int kPointsPerBox = 2;
constexpr int kSelectedOpacity = 100;
constexpr float kTargetScale = 0.5f;
constexpr float kSumMusicVolume = 0.6f;

// The first board starts with 1.2 seconds a tick; the first match already brings it down to this.
constexpr double kLaterClockTick = 1;
constexpr double kNextTargetDelay = 1;
constexpr double kRestAfterMatch = 1.5;
constexpr int kTicksForAnotherBoard = 2;

constexpr int kBoxZ = 3;
constexpr int kBurstZ = 4;
constexpr int kPlateZ = 5;
constexpr int kFlightZ = 1000;

constexpr char kBoxPicture[] = "Color_box1.png";
constexpr char kPressSound[] = "number press.ogg";
constexpr char kCarriedScoreKey[] = "MyScoreSumOn";
constexpr char kRunStartedKey[] = "isRestartSum";

void storeCarriedScore(int score) {
  settings().setInt(kCarriedScoreKey, score);
  settings().flush();
}

}  // namespace

// A board holds at most 12 boxes, worth 24 points, so the target of 60 takes at least three
// boards.
SumOn_Playarea::SumOn_Playarea()
    : MiniGameShell({.number = 5,
                     .helpPicture = "Minigame_Hint_Sumon.png",
                     .highScoreKey = "SumOn_PlayareaHighScore",
                     .clockTick = 1.2,
                     .laterClockTick = kLaterClockTick,
                     .target = 60,
                     .freezeAtTimeUp = Freeze::RulesOnly,
                     .pauseTouch = PauseTouch::AfterFingerDown,
                     .runsWhilePaused = true,
                     .looks = {.hudPanelY = 728, .targetPanelY = 700, .firstScore = "0", .helpScale = 1}}) {}

void SumOn_Playarea::build() {
  // The score tells a later board from a first; the clock may still stand at 60 after many pauses.
  const int carriedScore = settings().getInt(kCarriedScoreKey);
  if (settings().getBool(kRunStartedKey) && carriedScore > 0) carryOn(game.var_timer, carriedScore);
  settings().setBool(kRunStartedKey, true);

  QVRImage::imageAdd(*this, "sumon_minigame_bg.jpg", kWindowCentre.x, kWindowCentre.y);
  const auto plate = add(QVRImage::imageAdd("sumon_target.png"), {512, 612}, kPlateZ);
  var_targetNumber = plate->add(BitmapLabel::create("", "MyFont.fnt"),
                                {plate->size().width / 1.6, plate->size().height / 2.25});
  var_targetNumber->setScale(kTargetScale);
  var_world->SetAllowSleeping(false);
  createWalls();
  // The position is provisional: createNoofBox() moves the anchor to suit the layout it picks.
  var_anchor = QVRImage::imageAdd(*this, kBoxPicture, 173, 410);
  var_anchor->applyHidden(true);
  createNoofBox();
  // The music setting governs both volumes, so turning music off silences the effects here too.
  audio().setMusicVolume(game.music ? kSumMusicVolume : 0);
  audio().setEffectsVolume(game.music ? 1 : 0);
}

// A restart leaves the flag set, but with the score at 0 the next build() still starts a first
// board.
void SumOn_Playarea::onLeave(Exit exit) {
  if (exit != Exit::Restart) settings().setBool(kRunStartedKey, false);
  storeCarriedScore(0);
}

// The floor lies at y 90, where the stack comes to rest; the other three edges follow the 1024 by
// 768 screen.
void SumOn_Playarea::createWalls() {
  constexpr Point kWalls[][2] = {
      {{0, 90}, {1024, 90}}, {{0, 0}, {0, 768}}, {{0, 768}, {1024, 768}}, {{1024, 768}, {1024, 0}}};
  b2Body& wallBody = *var_world.createBody(b2_staticBody);
  for (const auto& [from, to] : kWalls) addEdgeFixture(wallBody, from, to, {.group = -1});
}

void SumOn_Playarea::createNoofBox() {
  const Layout& layout = randomOf(kLayouts);
  var_anchor->applyPosition(layout.anchor.x, layout.anchor.y);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 1; column <= layout.columns; ++column) {
      addBox(var_anchor->fetchPosition() +
             Point{column * var_anchor->fetchWidth(), row * var_anchor->fetchHeight()});
    }
  }
  drawTarget(kBoxesInFirstDraw);
}

void SumOn_Playarea::addBox(Point position) {
  const auto sprite = add(AddBox::create(kBoxPicture), kBoxZ);
  // Has to come before the label, which prints the value set here.
  sprite->setBody(var_world, position.x, position.y, 1 + randomBelow(kHighestNumber));
  const auto label =
      sprite->add(BitmapLabel::create(std::to_string(sprite->value), "MyFont.fnt"), sprite->size().centre());
  label->setScale(0.8f);
  boxes_.push_back({sprite, label});
}

// Scheduled only by startPlay(), so the boxes hang still until the countdown is over.
void SumOn_Playarea::stepWorld() { var_world.step({.velocityIterations = 3, .positionIterations = 2}); }

// Drawing from the boxes' own values keeps the target reachable. resize() pads with zeros when
// fewer than three boxes are left: 5 and 7 give 5 + 7 + 0 = 12, and an empty board gives 0. As
// each box is worth at least 1, only an empty board can do that.
void SumOn_Playarea::drawTarget(std::size_t amongFirst) {
  std::vector<int> numbers;
  for (const Box& box : boxes_) {
    if (numbers.size() < amongFirst) numbers.push_back(box.sprite->value);
  }
  shuffle(numbers);
  numbers.resize(kNumbersInTarget);
  var_target = std::reduce(numbers.begin(), numbers.end());
  debugLog("target %d + %d + %d", numbers[0], numbers[1], numbers[2]);
  var_targetNumber->setText(std::to_string(var_target));
}

void SumOn_Playarea::Box::setSelected(bool on) {
  selected = on;
  sprite->setOpacity(on ? kSelectedOpacity : 255);
  label->setOpacity(sprite->opacity());
}

void SumOn_Playarea::fingerDown(const Touch& touch) {
  // A match ends the scan: it takes boxes off the list, and the next box would stay selected without
  // counting.
  for (std::size_t slot = 0; var_canTouch && slot < boxes_.size(); ++slot) {
    Box& box = boxes_[slot];
    if (!box.selected && box.sprite->contains(touch.position)) take(box);
  }
}

// With a target of 12, tapping 5 and then 7 is a match, while 5 and then 9 makes 14 and drops the
// whole selection, the last tap included. Any number of boxes may make up the sum. After
// clearSelected() the reference may dangle, since boxes are erased there, so nothing may use it
// afterwards.
void SumOn_Playarea::take(Box& box) {
  addBurst("Tap_on_number_particale.plist", box.sprite->boundingBox().centre(), kBurstZ);
  box.setSelected(true);
  audio().playEffect(kPressSound);
  int sum = 0;
  for (const Box& each : boxes_) sum += each.selected ? each.sprite->value : 0;
  if (sum == var_target) return clearSelected();
  if (sum < var_target) return;
  for (Box& each : boxes_) each.setSelected(false);
}

void SumOn_Playarea::clearSelected() {
  audio().stopAllEffects();
  audio().playEffect(kPressSound);
  audio().playEffect("Partical.ogg");
  for (Box& box : boxes_) {
    if (!box.selected) continue;
    flyOff(box);
    debugLog("my score %d", score());
    addScore(kPointsPerBox);
  }
  // Cleared boxes are known by their missing body. They are erased only after the loop, and their
  // sprites live on as children of the scene until the flight ends.
  std::erase_if(boxes_, [](const Box& box) { return !box.sprite->isExist(); });

  // Touches come back half a second after the new target has appeared.
  var_canTouch = false;
  once(kRestAfterMatch, &SumOn_Playarea::getingTouch);
  // Both fall due in the same step, and the next board goes by the clock as it stood at the match.
  once(kNextTargetDelay, &SumOn_Playarea::createNextTarget);
  restartClock(kLaterClockTick);
}

// The body must be fetched before death() forgets it. Only without a body does the sprite obey its
// own position and rotation, which the jump and the spin need.
void SumOn_Playarea::flyOff(Box& box) {
  b2Body* body = box.sprite->getBody();
  box.sprite->death();
  var_world->DestroyBody(body);
  box.setSelected(false);
  box.sprite->setZ(kFlightZ);
  box.sprite->run(sequence(spawn(jumpBy(1, {0, -800}, 500, 1), rotateBy(1, 360)), removeSelf()));
}

void SumOn_Playarea::createNextTarget() {
  drawTarget(boxes_.size());
  var_targetNumber->run(sequence(scaleTo(0.3, 0.6f), scaleTo(0.3, kTargetScale)));
  startNextBoardIfDue();
}

// Under the pause panel the next board waits until the panel is closed.
void SumOn_Playarea::startNextBoardIfDue() {
  // With fewer than 2 ticks left no new board is started, and the clock runs out on the empty one.
  if (var_target > 0 || !playing() || ticksLeft() < kTicksForAnotherBoard) return;
  // Clock and score must be stored before nextBoard(), because the new board's build() reads them.
  game.var_timer = ticksLeft();
  storeCarriedScore(score());
  nextBoard();
}

}  // namespace marrowpine
