// A three-year-old in code: seeded taps, drags and handfuls of fingers, mostly on the things in sight.
#pragma once

#include <array>
#include <random>

#include "tests/support/Player.h"

namespace marrowpine::testing {

class RandomPlayer {
 public:
  enum class Mood {
    // Fingers and tilt only, and none that comes down in the bar of controls.
    Playful,
    // Also the controls, the back key, cancels, the background, view scales and messages of any shape.
    Wild,
  };

  RandomPlayer(Player& player, unsigned seed) : player_(player), random_(seed) {}

  // Gives the input of one step; the caller runs the step.
  void act(Mood mood);
  // Lifts every finger and undoes tilt, background and view scale.
  void calmDown();

 private:
  struct Finger {
    bool down = false;
    Point from;
    Point to;
    int steps = 0;
    int stepsDone = 0;
  };

  int below(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }
  bool oneIn(int count) { return below(count) == 0; }
  Point choosePoint();
  void press(int id, Mood mood);
  void carryOn(int id, Mood mood);
  void disturb();

  Player& player_;
  std::mt19937 random_;
  // One more than the game can follow.
  std::array<Finger, 6> fingers_;
  int backgroundSteps_ = 0;
};

}  // namespace marrowpine::testing
