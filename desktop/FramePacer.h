// Keeps the game at sixty steps a second of real time, whatever the display's refresh rate, and tells how
// long the program may sleep.
#pragma once

#include <chrono>

namespace marrowpine {

class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  // The first step is due at once.
  explicit FramePacer(Time now) : start_(now) {}

  Time nextStep() const;
  // How many steps have fallen due since the last call.
  long takeDueSteps(Time now);

 private:
  Time start_;
  long taken_ = 0;
};

}  // namespace marrowpine
