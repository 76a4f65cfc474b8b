/*
 * Runs a guessing game in which a hopper draws a figure in ink while six buttons offer answers.
 * startGame picks the figure for round_, shuffles answerSlots_, labels the buttons and starts
 * createShap, which repeats the drawing every five seconds until praise cancels it. The ink comes
 * from a timer that drops blots at the hopper's position, so the strokes just move the hopper, and
 * the pen steps start or stop that timer. Script, button faces and voice all follow from shapeId_,
 * which changes only in startGame.
 */
#include "Classes/levels/Phase20_Guess_The_Shape.h"

#include <algorithm>
#include <numeric>

namespace marrowpine {
namespace {

constexpr int kFirstFatalRound = 30;
constexpr double kRedrawSeconds = 5;
// The hopper needs 0.5 seconds to reach the start and 0.1 to turn, so it stands ready when strokes
// and ink both begin at 1 second.
constexpr double kPenDownSeconds = 1;
constexpr const char* kInk = "Sorvo_wave2.plist";
// The grasshopper's ink lies at z 8. The vines hang just under it, so that a child sees every figure whole
// through the leaves; the pond lies at 3.
constexpr int kVineZ = 7;
// A finger lays a blot of pollen (60 across) each time it has gone on a quarter of one, so that a slow finger
// and the fingers that stand still do not pile them up; and however many fingers scribble, only a short trail
// of theirs stays: the oldest blot fades as another comes. The figure's own ink is never cut short.
constexpr float kFingerBlotSpacing = 16;
constexpr std::size_t kFingerBlots = 90;
constexpr double kFingerFadeSeconds = 0.3;

struct Slot {
  Point out;
  Point in;
  double slideSeconds;
};
constexpr Slot kSlots[] = {{{-115, 512}, {85, 512}, 0.3},  {{-115, 380}, {85, 380}, 0.5},
                           {{-115, 248}, {85, 248}, 0.7},  {{1140, 512}, {940, 512}, 0.3},
                           {{1140, 380}, {940, 380}, 0.5}, {{1140, 248}, {940, 248}, 0.7}};

// The figures that ten rounds draw from; the last tier goes on for ever.
struct Tier {
  int firstId;
  int count;
};
// Ids count from 1, and the first four tiers follow on without a gap: 1 to 6, 7 to 20, 21 to 31,
// 32 to 41.
constexpr Tier kTiers[] = {{1, 6}, {7, 14}, {21, 11}, {32, 10}, {1, kFigureCount}};
constexpr int kRoundsInTier = 10;

struct Shape {
  const char* picture;
  const char* voice;
};
constexpr Shape kShapes[] = {
    {"phase20_Circl.png", "circle.ogg"},      {"phase20_Heart.png", "heart.ogg"},
    {"phase20_Hexagonal.png", "hexagon.ogg"}, {"phase20_Rectabglew.png", "Sqare.ogg"},
    {"phase20_Star.png", "star.ogg"},         {"phase20_Triangle.png", "triangle.ogg"}};

std::string voiceOf(int shapeId) {
  const std::string_view answers = shapeScripts[shapeId - 1].answers;
  if (answers.empty()) return kShapes[shapeId - 1].voice;
  const char figure = answers.front();
  if (figure >= 'A') return format("%dcharacter.ogg", figure - 'A' + 1);
  return figure == '0' ? "zero.ogg" : format("%c.number.ogg", figure);
}

void SwooshSound() { audio().playEffect("Swoosh 2.ogg"); }

Action stroke(Action move, bool silent) {
  return silent ? move : spawn(move, call([] { SwooshSound(); }));
}

// Merges lambdas into one overloaded callable for std::visit, which picks the case by the type of
// the step. A step type that no case accepts does not compile.
template <class... Cases>
struct ByKind : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
ByKind(Cases...) -> ByKind<Cases...>;

}  // namespace

void Phase20_Guess_The_Shape::build() {
  addSprite("phase20_Bg_ipad.jpg", kWindowCentre, 3);
  add(ParticleSystem::create("waterShine.plist"), kWindowCentre, 3);
  add(ParticleSystem::create("Z_brindlemoor_maze_river.plist"), kWindowCentre, 3);
  foliage_.plantOn(*this, kVineZ);
  addStarIcon(999)->setScale(0.8f);
  hopper_ = addSprite("phase20_hopper.png", {414, 454}, 10);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const auto button = answerButtons_[slot] = addSprite(kShapes[0].picture, kSlots[slot].out, 25);
    // The label is a child of its button, so it slides in and out with it.
    answerLabels_[slot] =
        button->add(Label::create("", {.size = 100, .fit = {82, 108}}), button->size().centre(), 1);
  }
  startGame();
  if (hintRequested()) once(7, &Phase20_Guess_The_Shape::hintDisplay);
}

void Phase20_Guess_The_Shape::startGame() {
  // Rounds 1 to 10 give index 0, round 11 gives 1 and round 41 gives 4. From round 51 on the
  // quotient passes the end of the table, and min holds it at the last tier.
  const Tier tier = kTiers[std::min<std::size_t>((round_ - 1) / kRoundsInTier, std::size(kTiers) - 1)];
  shapeId_ = tier.firstId + randomBelow(tier.count);
  std::iota(answerSlots_.begin(), answerSlots_.end(), 0);
  shuffle(answerSlots_);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    debugLog(" tobrel random[%d] %d", slot, answerSlots_[slot] + 1);
    answerButtons_[slot]->run(moveTo(kSlots[slot].slideSeconds, kSlots[slot].in));
  }
  answered_ = false;
  setAnswers();
  createShap();
  // The direct call above draws the figure at once; this timer brings the repeats.
  every(kRedrawSeconds, &Phase20_Guess_The_Shape::createShap);
}

void Phase20_Guess_The_Shape::setAnswers() {
  const std::string_view characters = script().answers;
  std::array shapes = std::to_array(kShapes);
  // Brings the right shape to the front and keeps the others in order. With shapeId_ 3 the hexagon
  // comes first, circle and heart move back by one, and the last three stay put.
  if (characters.empty())
    std::rotate(shapes.begin(), shapes.begin() + shapeId_ - 1, shapes.begin() + shapeId_);
  // Rank 0 lands in the slot that rightSlot names. A script with characters must therefore list
  // the right one first and hold at least six, as each rank reads one without a check.
  for (std::size_t rank = 0; const int slot : answerSlots_) {
    answerButtons_[slot]->setPicture(characters.empty() ? shapes[rank].picture : "phase20_empty.png");
    answerLabels_[slot]->setText(characters.empty() ? "" : std::string(1, characters[rank]));
    ++rank;
  }
}

void Phase20_Guess_The_Shape::hintDisplay() {
  const Point button = answerButtons_[rightSlot()]->position();
  addHintHand(button + Point{30, -30})
      ->run(sequence(moveTo(1, button + Point{20, -40}), moveTo(1, button + Point{40, -20}), fadeOut(0.5),
                     removeSelf()));
}

void Phase20_Guess_The_Shape::createShap() {
  offerBonus();
  debugLog("%d", shapeId_);
  removePartical();

  const ShapeScript& figure = script();
  const Point approach = figure.start - hopper_->position();
  // The heading is the negated angle of the way to the start: a start straight above gives 90
  // degrees and so -90. If the hopper is already there, atan2(0, 0) gives 0.
  hopper_->setRotation(-toDegrees(std::atan2(approach.y, approach.x)));
  hopper_->run(sequence(moveTo(0.5, figure.start), rotateTo(0.1, figure.firstHeading)));
  // Three actions run side by side: the approach, the strokes after their wait, and the turns
  // after a wait of their own. The call that ends the strokes lifts the pen; otherwise the timer
  // would go on blotting where the hopper stands.
  hopper_->run(sequence(track(kPenDownSeconds, figure.steps), call([this] { stopCreateShapImage(); })));
  hopper_->run(track(figure.headingTrack.wait, figure.headingTrack.turns));
  if (figure.earlySound) SwooshSound();
  every({.first = kPenDownSeconds}, &Phase20_Guess_The_Shape::createShapImage);
}

// Turns script steps into one sequence. The pen steps stop and restart the ink timer between two
// moves, so that the hopper can cross a gap without drawing. The leading delay means that even an
// empty list of steps yields a sequence with one action.
Action Phase20_Guess_The_Shape::track(double wait, const std::vector<ShapeScript::ScriptStep>& steps) {
  const ByKind actionOf{
      [](const ShapeScript::Line& line) { return stroke(moveTo(line.seconds, line.to), line.silent); },
      [](const ShapeScript::Curve& curve) {
        return stroke(splineThrough(curve.seconds, curve.points), curve.silent);
      },
      [](ShapeScript::Turn turn) { return rotateTo(turn.seconds, turn.heading); },
      [](ShapeScript::TurnBy turn) { return rotateBy(turn.seconds, turn.degrees); },
      [this](ShapeScript::PenUp) { return call([this] { stopCreateShapImage(); }); },
      [this](ShapeScript::PenDown) { return call([this] { starCreateShapImage(); }); }};
  std::vector<Action> actions{delay(wait)};
  for (const auto& step : steps) actions.push_back(std::visit(actionOf, step));
  return sequence(std::move(actions));
}

void Phase20_Guess_The_Shape::createShapImage() {
  penTrail_.push_back(addBurst(kInk, hopper_->position(), 8));
}

void Phase20_Guess_The_Shape::removePartical() {
  for (const auto& blot : penTrail_) blot->run(sequence(fadeOut(0.5), removeSelf()));
  for (const auto& blot : fingerTrail_) blot->run(sequence(fadeOut(0.5), removeSelf()));
  // The lists are emptied at once, while the blots fade for 0.5 seconds and remove themselves. Ink
  // laid meanwhile goes into the fresh lists.
  penTrail_.clear();
  fingerTrail_.clear();
}

void Phase20_Guess_The_Shape::touchesBegan(Touches touches) {
  for (const Touch& touch : touches) {
    foliage_.touch(touch.position);
    // A new press forgets the last blot of an earlier touch with the same id, so it leaves a mark
    // even right beside the old one.
    lastBlots_.erase(touch.id);
    makeWave(touch);
    // The flag is tested before each slot, so after a right answer neither the remaining slots nor
    // the other fingers of the same batch count.
    for (int slot = 0; slot < kSlotCount && !answered_; ++slot) {
      if (answerButtons_[slot]->contains(touch.position)) answer(slot);
    }
  }
}

void Phase20_Guess_The_Shape::touchesMoved(Touches touches) {
  for (const Touch& touch : touches) makeWave(touch);
}

void Phase20_Guess_The_Shape::makeWave(const Touch& touch) {
  audio().playEffect("right sound.ogg");
  const auto last = lastBlots_.find(touch.id);
  // Measured from the last blot and not from the last touch, so small steps add up: moves of 6
  // points in a line reach 6, 12 and then 18, where the next blot falls.
  if (last != lastBlots_.end() && distance(last->second, touch.position) < kFingerBlotSpacing) return;
  lastBlots_[touch.id] = touch.position;
  fingerTrail_.push_back(addBurst(kInk, touch.position, 10));
  // The 91st blot pushes out the front one, whichever finger laid it.
  if (fingerTrail_.size() <= kFingerBlots) return;
  fingerTrail_.front()->run(sequence(fadeOut(kFingerFadeSeconds), removeSelf()));
  fingerTrail_.pop_front();
}

void Phase20_Guess_The_Shape::answer(int slot) {
  Sprite& button = *answerButtons_[slot];
  audio().preloadEffect("shapes tap.ogg");
  if (slot == rightSlot()) {
    praise(button.position());
  } else if (round_ >= kFirstFatalRound) {
    once(1.5, &Phase20_Guess_The_Shape::gameComplite);
  }
  // rightSlot still names this round's answer after praise, because the slots are shuffled again
  // only when startGame runs, 2 seconds later.
  crossImageCreate(button.position(), slot == rightSlot());
  button.run(moveBy(0.5, kSlots[slot].out - kSlots[slot].in));
}

void Phase20_Guess_The_Shape::praise(Point point) {
  answered_ = true;
  ++round_;
  // round_ has moved on, but shapeId_ still holds the figure just guessed.
  audio().playEffect(voiceOf(shapeId_));
  flyStar(point);
  once(0.6, &Phase20_Guess_The_Shape::addStar);

  // The strokes may hold a pen-down that is still to come and would start the ink again, so the
  // actions must stop as well as the timer.
  hopper_->stopAllActions();
  stopCreateShapImage();
  // Without this a redraw could fall into the pause. startGame sets a new timer after 2 seconds,
  // when even the slowest button, at 0.7 seconds, has slid out.
  cancel(&Phase20_Guess_The_Shape::createShap);
  once(2, &Phase20_Guess_The_Shape::startGame);
  for (int slot = 0; slot < kSlotCount; ++slot)
    answerButtons_[slot]->run(moveTo(kSlots[slot].slideSeconds, kSlots[slot].out));
}

}  // namespace marrowpine
