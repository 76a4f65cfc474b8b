/*
 * Counts steps from a fixed start, so rounding does not add up over time.
 */
#include "desktop/FramePacer.h"

#include <utility>

#include "engine/scene/Director.h"

namespace marrowpine {
namespace {

using Steps = std::chrono::duration<long, std::ratio<1, engine::kStepsPerSecond>>;

}  // namespace

FramePacer::Time FramePacer::nextStep() const {
  // Rounded up, since a moment rounded down could come just before the step is due.
  return start_ + std::chrono::ceil<Time::duration>(Steps(taken_));
}

long FramePacer::takeDueSteps(Time now) {
  // 20 ms after the start, 1.2 steps have passed: the floor is 1, so 2 are due.
  const long due = std::chrono::floor<Steps>(now - start_).count() + 1;
  return due - std::exchange(taken_, due);
}

}  // namespace marrowpine
