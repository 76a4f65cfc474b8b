/*
 * Turns a seeded generator into touches and disturbances, one act() for each step of the game. A
 * finger keeps its planned path between calls: press() plans it and puts the finger down,
 * carryOn() moves it along and lifts it. The choices draw from one generator, so adding or moving
 * a draw changes the rest of a seed's run.
 */
#include "tests/support/RandomPlayer.h"

#include <algorithm>

namespace marrowpine::testing {
namespace {

constexpr float kControlsFrom = 640;
constexpr const char* kViewScales[] = {"100", "100", "90", "-90", "50",  "-100",
                                       "130", "1",   "0",  "",    "abc", "99999999999"};
constexpr const char* kMessages[] = {
    R"({"calling_method_name": "ChangeLabelSelector"})",
    R"({"calling_method_name": "ChangeLabelSelector", "calling_method_params": [1, {"a": null}]})",
    R"({"calling_method_name": "Nobody"})",
    R"({"calling_method_name": 7})",
    R"({"calling_method_params": {}})",
    R"(["calling_method_name"])",
    R"({"calling_method_name": "ChangeLabel)",
    "\xff\xfe",
    "",
};

}  // namespace

Point RandomPlayer::choosePoint() {
  // A quarter of the points, and those chosen with nothing in the window, fall anywhere from 0 to
  // 1024 by 0 to 768; the others lie within 10 of a centre on each axis.
  std::vector<Seen> things = oneIn(4) ? std::vector<Seen>{} : player_.look();
  std::erase_if(things, [](const Seen& thing) { return !engine::kWindowBox.contains(thing.centre()); });
  if (things.empty()) return {below(1025), below(769)};
  return things[below(static_cast<int>(things.size()))].centre() + Point{below(21) - 10, below(21) - 10};
}

void RandomPlayer::press(int id, Mood mood) {
  Finger& finger = fingers_[id];
  finger = {.down = true, .from = choosePoint(), .to = {}, .steps = oneIn(10) ? below(300) : below(20)};
  // Only the starting point is capped; the drag may still end among the controls.
  if (mood == Mood::Playful) finger.from.y = std::min(finger.from.y, kControlsFrom);
  finger.to = oneIn(2) ? finger.from : choosePoint();
  // A mouse, and a finger at the rim, can leave the window.
  if (oneIn(30)) finger.to = {below(1600) - 300, below(1400) - 300};
  player_.down(id, finger.from);
}

void RandomPlayer::carryOn(int id, Mood mood) {
  Finger& finger = fingers_[id];
  if (finger.stepsDone < finger.steps) {
    // With 3 steps this gives 1/3, 2/3 and 1 in three calls; the fourth call lifts the finger.
    const float along = static_cast<float>(++finger.stepsDone) / static_cast<float>(finger.steps);
    if (finger.to != finger.from) player_.move(id, lerp(finger.from, finger.to, along));
    return;
  }
  finger.down = false;
  if (mood == Mood::Wild && oneIn(10)) return player_.cancel(id);
  player_.up(id, finger.to);
}

void RandomPlayer::disturb() {
  // Counted down before a new spell can begin, so a spell of 1 lasts until the next call.
  if (backgroundSteps_ > 0 && --backgroundSteps_ == 0) player_.foreground();
  if (oneIn(900)) {
    player_.background();
    backgroundSteps_ = 1 + below(30);
  }
  if (oneIn(700)) {
    for (int presses = oneIn(4) ? 3 : 1; presses > 0; --presses) player_.back();
  }
  if (oneIn(900)) player_.scale(kViewScales[below(std::size(kViewScales))]);
  if (oneIn(400)) player_.message(kMessages[below(std::size(kMessages))]);
}

void RandomPlayer::act(Mood mood) {
  const bool wholeHand = oneIn(300);
  for (int id = 0; id < std::ssize(fingers_); ++id) {
    // The chance falls with the finger's index: 1 in 8 for finger 0, then 1 in 40, 160, 360, 640
    // and 1000. About one call in 300 puts down every idle finger together.
    if (!fingers_[id].down && (wholeHand || oneIn(id == 0 ? 8 : 40 * id * id))) press(id, mood);
    if (fingers_[id].down) carryOn(id, mood);
  }
  if (oneIn(40)) player_.tilt(Point{below(201) - 100, below(201) - 100} / 100);
  if (mood == Mood::Wild) disturb();
}

void RandomPlayer::calmDown() {
  for (int id = 0; id < std::ssize(fingers_); ++id) player_.cancel(id);
  fingers_ = {};
  backgroundSteps_ = 0;
  player_.foreground();
  player_.tilt({});
  player_.scale("100");
}

}  // namespace marrowpine::testing
