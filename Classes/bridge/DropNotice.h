// Tells in one log line that the app's calls are being dropped, however long they keep coming: once a flood
// begins, and again only after a second's worth of frames without a drop.
#pragma once

#include <string>
#include <utility>

#include "engine/platform/Log.h"

namespace marrowpine {

class DropNotice {
 public:
  explicit DropNotice(std::string line) : line_(std::move(line)) {}

  void dropped() { dropped_ = true; }
  // Once a frame.
  void frameEnded() {
    if (!std::exchange(dropped_, false)) {
      if (quietFrames_ < kQuietFrames) ++quietFrames_;
      return;
    }
    if (quietFrames_ == kQuietFrames) engine::logError(line_);
    quietFrames_ = 0;
  }
  void reset() {
    dropped_ = false;
    quietFrames_ = kQuietFrames;
  }

 private:
  static constexpr int kQuietFrames = 60;

  std::string line_;
  // Whether any was dropped since the last frame: a count could overflow while no frame comes.
  bool dropped_ = false;
  int quietFrames_ = kQuietFrames;
};

}  // namespace marrowpine
