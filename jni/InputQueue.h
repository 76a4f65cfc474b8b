// Carries touches, the back key and tilt from whichever Java thread reports them to the frame thread.
#pragma once

#include <mutex>
#include <utility>

#include "engine/input/InputDispatcher.h"
#include "engine/platform/Surface.h"

namespace marrowpine {

class InputQueue {
 public:
  using Event = std::function<void(engine::InputDispatcher& input, const engine::Surface& surface)>;

  void post(Event event) {
    const std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
  }

  // Only the latest reading counts, so a sensor left on in the background piles nothing up.
  void setTilt(engine::Point gravity) {
    const std::lock_guard lock(mutex_);
    tilt_ = gravity;
  }

  void drainInto(engine::InputDispatcher& input, const engine::Surface& surface) {
    const std::lock_guard lock(mutex_);
    for (const Event& event : std::exchange(events_, {})) event(input, surface);
    input.setTilt(tilt_);
  }

  void clear() {
    const std::lock_guard lock(mutex_);
    events_.clear();
  }

 private:
  std::mutex mutex_;
  std::vector<Event> events_;
  engine::Point tilt_;
};

}  // namespace marrowpine
