/*
 * Owns the game's services and runs them in steps of fixed length. The constructor builds them
 * from the host's devices and then sets `currentEngine`, through which the free functions reach
 * them. Those functions need a living engine; Engine::current() can be asked without one. In each
 * step the director goes before the audio.
 */
#include "engine/Engine.h"

#include <stdlib.h>

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Assets.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

constexpr int kMostStepsAtOnce = 4;
// A display's frames come a little early or late; without this slack some would get no step and others two.
constexpr double kFrameJitter = kStepSeconds / 8;

Engine* currentEngine = nullptr;

}  // namespace

Engine* Engine::current() { return currentEngine; }

Engine::Engine(Devices devices)
    : random_(devices.random ? std::move(devices.random) : arc4random),
      clock_(devices.clock ? std::move(devices.clock) : std::chrono::system_clock::now),
      settings_(std::move(devices.dataFolder), std::move(devices.files)),
      audio_(std::move(devices.sound)),
      director_(std::make_unique<Director>()) {
  // Thrown before `currentEngine` is set, so the first engine stays in place; the destructor does
  // not run for an object whose constructor threw.
  if (currentEngine) throw std::logic_error("only one engine may exist at a time");
  setAssetFolder(std::move(devices.assetFolder));
  currentEngine = this;
}

Engine::~Engine() {
  // Comes before `currentEngine` is cleared, so that whatever runs during the shutdown can still
  // reach the services.
  director_->shutDown();
  currentEngine = nullptr;
  Picture::releaseUnused();
}

int Engine::advance(double seconds) {
  // Time beyond four steps is dropped, so a long pause is not caught up afterwards. Negative time
  // counts as none.
  owedSeconds_ = std::min(owedSeconds_ + std::max(seconds, 0.0), kMostStepsAtOnce * kStepSeconds);
  int steps = 0;
  for (; owedSeconds_ >= kStepSeconds - kFrameJitter; ++steps) {
    // May leave a small debt: a frame of 0.9 steps runs one step and leaves -0.1, which the next
    // frame pays back. The slack thus adds no steps in the long run.
    owedSeconds_ -= kStepSeconds;
    step();
  }
  return steps;
}

void Engine::step() {
  director_->step();
  audio_.update();
}

Director& director() { return *currentEngine->director_; }
Audio& audio() { return currentEngine->audio_; }
Settings& settings() { return currentEngine->settings_; }
Moment now() { return currentEngine->clock_(); }
std::uint32_t randomNumber() { return currentEngine->random_(); }

int randomBelow(int count) {
  return count > 0 ? static_cast<int>(randomNumber() % static_cast<unsigned>(count)) : 0;
}

// A width of 10 gives offsets from 0 to 10, hence the 1 added to each count.
Point randomPointIn(const Rect& box) {
  return {box.x + static_cast<float>(randomBelow(static_cast<int>(box.width) + 1)),
          box.y + static_cast<float>(randomBelow(static_cast<int>(box.height) + 1))};
}

// Divides by 2 to the power of 32. A double holds every 32-bit number exactly, so the largest
// stays below 1.
double randomFraction() { return std::ldexp(randomNumber(), -32); }

}  // namespace engine
