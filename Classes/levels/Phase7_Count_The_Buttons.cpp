/*
 * Plays counting rounds after a timed opening in which the machine clears a littered floor. Each
 * round begins with comeMachin(), which covers the floor while genarateButton2() lays a heap and
 * calls in the boards. Letting go of a dragged button counts it into the tray; tapping a board
 * compares its number with the size of the heap. A right answer leads through trueAnswer(), which
 * clears the floor, back to comeMachin(). turnOpen_ tells whether a round takes answers, step_
 * sets the difficulty and turnsPlayed_ decides when a mistake is final.
 */
#include "Classes/levels/Phase7_Count_The_Buttons.h"

#include <algorithm>
#include <numeric>

#include "Classes/app/Sound.h"
#include "Classes/levels/Dragging.h"
#include "Classes/levels/VacuumMachine.h"

namespace marrowpine {
namespace {

constexpr const char* kMachineSound = "mashine.ogg";
constexpr int kFloorZ = 90;
// After this many turns the star turns red and a wrong answer ends the level.
constexpr int kEasyTurns = 14;

constexpr Point kLitter[] = {{615, 273}, {328, 203}, {793, 557}, {200, 508}, {779, 155},
                             {596, 582}, {246, 295}, {106, 330}, {388, 529}, {421, 385}};
// Each of the twenty buttons has its own place in a heap.
constexpr Point kHeapPlaces[] = {{532, 308}, {442, 309}, {358, 319}, {369, 249}, {490, 177},
                                 {208, 264}, {302, 186}, {265, 334}, {138, 322}, {159, 194},
                                 {547, 230}, {591, 176}, {73, 270},  {191, 362}, {73, 194},
                                 {229, 166}, {387, 176}, {443, 237}, {630, 243}, {617, 315}};

// Five columns by four rows hold 20 buttons, the most that a heap can have.
constexpr int kTrayColumns = 5;
constexpr float kTrayRows[] = {575, 460, 330, 215};
constexpr float kNumberRows[] = {575, 460, 345, 230};

constexpr Point kBugHome{424, 900};
constexpr Point kVacuumHome{38, -300};
constexpr Point kVacuumMouth{190, 132};

// The heap gets from fewest to fewest + choices - 1 buttons. The boards count up from topBoard and
// must reach that largest number, or a heap could have no right answer.
struct Question {
  int fewest;
  int choices;
  int topBoard;
};

Question questionFor(int step) {
  constexpr Question kFirstSteps[] = {{1, 2, 1}, {2, 4, 1}, {3, 3, 1}, {4, 2, 1}};
  if (step <= std::ssize(kFirstSteps)) return kFirstSteps[step - 1];
  // Step 5 gives 2 to 6 buttons. From step 19 on it is 16 to 20, as the cap keeps the heap within
  // its twenty places.
  const int fewest = std::min(step - 3, 16);
  return {fewest, 5, fewest};
}

Action leaveAfter(double seconds) { return sequence(delay(seconds), moveBy(0.5, {200, 0})); }

}  // namespace

void Phase7_Count_The_Buttons::build() {
  addSprite("bg-ipad_phase7.jpg", kWindowCentre, 1);
  starIcon_ = addStarIcon(999);
  starIcon_->setScale(0.8f);
  for (int number = 1; const Point place : kLitter) litter_.push_back(addFloorButton(number++, place));
  for (int row = 0; Board & board : boards_) {
    board.sprite = addSprite("phase7_Answer_Back.png", {1100, 600 - 100 * row++}, kFloorZ);
    board.label = board.sprite->add(Label::create("20", {.size = 50, .outline = 3}), {46, 41}, 10);
  }
  vacuum_ = addSprite("phase7_Vaccume.png", kVacuumHome, 101);
  vacuum_->setRotation(20);

  bug_ = addSprite("phase7_bug_1.png", kBugHome, kFloorZ);
  bug_->setRotation(50);
  // The bug stops after 1 + 3 = 4 s and turns to flee at 5 s; the animation timers below, at 4.1
  // and 5.2 s, follow these times. The machine's first path ends after 5 + 3 = 8 s, when
  // moveAgainBugAndMachin() takes over.
  bug_->run(sequence(delay(1), moveTo(3, {566, 417}), delay(1), rotateBy(0.2, 180), moveTo(1, kBugHome)));
  machine_ = add(VacuumMachine::create(), {300, -1000}, 100);
  machine_->setRotation(50);
  machine_->run(sequence(delay(5), moveTo(3, {-700, 1800})));

  startBugAnimation();
  once(4.1, &Phase7_Count_The_Buttons::StopBugAnimation);
  once(5.2, &Phase7_Count_The_Buttons::startBugAnimation);
  once(8, &Phase7_Count_The_Buttons::moveAgainBugAndMachin);
  every(2, &Phase7_Count_The_Buttons::startButtonremove);
}

Ref<Sprite> Phase7_Count_The_Buttons::addFloorButton(int number, Point position) {
  const auto button = addSprite(format("phase2_FullButton%d.png", number), position, kFloorZ);
  button->setScale(0.7f);
  return button;
}

void Phase7_Count_The_Buttons::startBugAnimation() {
  bugWalk_ = bug_->run(forever(
      animate(0.1, {"phase7_bug_2.png", "phase7_bug_3.png", "phase7_bug_4.png", "phase7_bug_1.png"})));
}

void Phase7_Count_The_Buttons::StopBugAnimation() {
  playLoop(kMachineSound);
  // Stops the walking pictures alone and leaves the bug's route running.
  bug_->stop(bugWalk_);
  bug_->setPicture("phase7_bug_1.png");
}

void Phase7_Count_The_Buttons::startButtonremove() {
  for (const Ref<Sprite>& button : litter_) {
    if (button->overlaps(*machine_)) button->removeFromParent();
  }
}

void Phase7_Count_The_Buttons::moveAgainBugAndMachin() {
  bug_->setRotation(0);
  bug_->setPosition({-1100, 384});
  bug_->run(sequence(moveBy(2.5, {2200, 0}), removeSelf()));
  machine_->setRotation(0);
  machine_->setScale(-1, 1);
  machine_->setPosition({-1350, 0});
  machine_->run(
      sequence(moveBy(7, {2650, 0}), call([this] { startTouch(); }), call([this] { comeMachin(); })));
  // The crossing takes 7 s, the heap is laid 1 s later and the boards need 2 s more, so at 10 s
  // all is in place for the hand.
  if (hintRequested()) once(10, &Phase7_Count_The_Buttons::hintDisplay);
}

void Phase7_Count_The_Buttons::startTouch() {
  stopLoop(kMachineSound);
  audio().playEffect("Need to count the buttens.ogg");
  setTouchOn();
}

// The machine pops up from below and hides the laying of the next heap.
void Phase7_Count_The_Buttons::comeMachin() {
  audio().playEffect(kMachineSound);
  cancel(&Phase7_Count_The_Buttons::startButtonremove);
  litter_.clear();
  machine_->setPosition({-100, -768});
  machine_->run(sequence(moveBy(1, {0, 500}), moveBy(1, {0, -500})));
  // After 1 s the machine is at its highest and about to sink again.
  once(1, &Phase7_Count_The_Buttons::genarateButton2);
}

void Phase7_Count_The_Buttons::genarateButton2() {
  setTouchOn();
  turnOpen_ = true;
  wrongThisTurn_ = false;
  trayCount_ = 0;
  // The boards wait while the machine sinks. Their target is absolute, so it doesn't matter how
  // far earlier answers have pushed them to the right.
  for (const Board& board : boards_)
    board.sprite->run(sequence(delay(1), moveTo(1, {870, board.sprite->position().y})));
  genarateButton();
  offerBonus();
  if (turnsPlayed_ == kEasyTurns) spinInRedStar(*starIcon_, 1);
}

void Phase7_Count_The_Buttons::genarateButton() {
  std::vector<int> order(std::size(kHeapPlaces));
  std::iota(order.begin(), order.end(), 0);
  shuffle(order);
  const Question question = questionFor(step_);
  // Cutting a shuffled list of all the places gives distinct ones; at step 1 this leaves one or
  // two of the 20.
  order.resize(question.fewest + randomBelow(question.choices));
  heap_.clear();
  for (const int index : order)
    heap_.push_back({addFloorButton(index + 1, kHeapPlaces[index]), kHeapPlaces[index]});
  for (int number = question.topBoard; Board & board : boards_) {
    board.number = number++;
    board.label->setText(std::to_string(board.number));
  }
}

// Wherever a button is let go, it goes to the next place of the tray.
void Phase7_Count_The_Buttons::countIntoTray(Button& button) {
  // Rows and columns count from 0: with 7 counted, the eighth button goes to row 1, column 2, at
  // (330, 460).
  const int row = trayCount_ / kTrayColumns;
  const int x = 90 + 120 * (trayCount_ % kTrayColumns);
  ++trayCount_;
  button.finger.reset();
  // Keeps the button from being picked up and counted twice.
  button.counted = true;
  const Point place{x, kTrayRows[row]};
  button.sprite->run(sequence(moveTo(0.5, place), call([this, place] { seatInTray(place); })));
  audio().playEffect("Button drag 1.ogg");
  audio().playEffect(format("%d.number.ogg", trayCount_));
  const auto number =
      add(Label::create(std::to_string(trayCount_), {.size = 100, .outline = 6}), {x, kNumberRows[row]}, 200);
  number->setScale(0);
  number->run(sequence(delay(0.5), scaleTo(0.5, 1), fadeOut(0.2), removeSelf()));
}

// A counted button sits in a golden cup, which no button of the heap has.
void Phase7_Count_The_Buttons::seatInTray(Point place) {
  cups_.push_back(addSprite("phase7_Tray_Cup.png", place, kFloorZ - 1));
}

void Phase7_Count_The_Buttons::answerRight(const Board& board, Point point) {
  turnOpen_ = false;
  setTouchOff();
  for (Button& button : heap_) button.finger.reset();
  for (const Board& each : boards_) each.sprite->run(leaveAfter(&each == &board ? 3.5 : 1));
  once(1, &Phase7_Count_The_Buttons::trueAnswer);
  // After a mistake the round earns no star and step_ stays, so the next heap comes from the same
  // range. The clearing scheduled above happens all the same.
  if (wrongThisTurn_) return;
  audio().playEffect("Write.ogg");
  flyStar(point, 999);
  addStar();
  ++step_;
}

void Phase7_Count_The_Buttons::answerWrong(const Board& board) {
  // The round stays open, so the child can go on to try another board.
  wrongThisTurn_ = true;
  board.sprite->run(leaveAfter(1));
  if (turnsPlayed_ >= kEasyTurns) once(1, &Phase7_Count_The_Buttons::gameComplite);
}

// The hose comes up and sucks the heap away.
void Phase7_Count_The_Buttons::trueAnswer() {
  audio().playEffect("Button drag 2.ogg");
  vacuum_->run(sequence(moveTo(0.5, {38, 7}), delay(2.5), moveTo(0.5, kVacuumHome)));
  vacuum_->run(sequence(rotateTo(1, 50), delay(2.5), rotateTo(1, 0)));
  ++turnsPlayed_;
  for (const Button& button : heap_) {
    // The buttons fly from 1 s to 1.8 s, within the time that the hose is up, from 0.5 s to 3 s.
    button.sprite->run(sequence(delay(1), eased(Ease::BackInOut, moveTo(0.8, kVacuumMouth)), removeSelf()));
  }
  for (const Ref<Sprite>& cup : cups_) cup->run(sequence(delay(1), fadeOut(0.3), removeSelf()));
  cups_.clear();
  once(1.2, &Phase7_Count_The_Buttons::ButtonMOveSound);
  // The hose finishes turning after 1 + 2.5 + 1 = 4.5 s, so it is at rest when the next round
  // starts.
  once(5, &Phase7_Count_The_Buttons::comeMachin);
}

void Phase7_Count_The_Buttons::ButtonMOveSound() { audio().playEffect("vaccuum suck Swooshes.ogg"); }

// The hand points at each of the first turn's one or two buttons, and then at their board.
void Phase7_Count_The_Buttons::hintDisplay() {
  // The child may have answered before the hint was due.
  if (!turnOpen_) return;
  setTouchOff();
  for (Button& button : heap_) button.finger.reset();
  const bool single = heap_.size() == 1;
  const Point start = heap_.front().sprite->position() + Point{single ? 20 : 0, -50};
  // Relies on the top board showing 1, as in the first steps: the board for a heap of 2 is then at
  // index 1.
  const Point board = boards_[heap_.size() - 1].sprite->position();
  std::vector<Point> stops = {start + Point{0, 20}};
  // With two buttons the hand goes from the first to the second and back before it heads for the
  // board.
  if (!single)
    stops.insert(stops.end(), {heap_.back().sprite->position() - Point{0, 20}, start + Point{0, 20}});
  stops.insert(stops.end(), {board - Point{0, 50}, board + Point{single ? 10 : 0, -20}});

  std::vector<Action> tour;
  for (const Point stop : stops) tour.push_back(moveTo(1, stop));
  addHintHand(start, 101)
      ->run(sequence(sequence(std::move(tour)), fadeOut(0.5), call([this] { startTouch(); }), removeSelf()));
}

void Phase7_Count_The_Buttons::touchesBegan(Touches touches) {
  for (const Touch& touch : touches) {
    // Checked for each touch, as a right answer by one finger closes the round for those after it.
    if (!turnOpen_) return;
    for (Button& button : heap_) {
      // The loop goes on after a hit, so one finger takes every free button under it.
      if (button.counted || button.finger || !button.sprite->contains(touch.position)) continue;
      audio().playEffect("button out 2.ogg");
      button.finger = touch.id;
    }
    for (const Board& board : boards_) {
      if (!board.sprite->contains(touch.position)) continue;
      const bool right = board.number == std::ssize(heap_);
      playClick();
      crossImageCreate(board.sprite->position(), right);
      right ? answerRight(board, touch.position) : answerWrong(board);
    }
  }
}

void Phase7_Count_The_Buttons::touchesMoved(Touches touches) {
  forEachHeld(heap_, touches, [](Button& button, Point at) { button.sprite->setPosition(at); });
}

void Phase7_Count_The_Buttons::touchesEnded(Touches touches) {
  forEachHeld(heap_, touches, [this](Button& button, Point) { countIntoTray(button); });
}

void Phase7_Count_The_Buttons::touchesCancelled(Touches touches) {
  forEachHeld(heap_, touches, [](Button& button, Point) {
    button.finger.reset();
    // A cancelled touch doesn't count the button; it goes back to its place in the heap and can be
    // dragged again.
    button.sprite->setPosition(button.heapPlace);
  });
}

}  // namespace marrowpine
