#include "jni/Stage.h"

#include <algorithm>

namespace marrowpine {

Stage::Stage(JavaHost host, InputQueue& input)
    : host_(std::move(host)), input_(input), app_(host_, {.sound = engine::openSoundDevice()}) {
  input_.clear();
  app_.launch();
}

void Stage::resize(int width, int height) { surface_ = {std::max(width, 1), std::max(height, 1)}; }

void Stage::drawFrame(std::chrono::nanoseconds time) {
  const double seconds =
      lastFrame_ ? std::chrono::duration<double>(time - *lastFrame_).count() : engine::kStepSeconds;
  lastFrame_ = time;
  input_.frameDrawn();
  if (!inputWaitsForStep_) handOverInput();
  if (app_.advance(std::max(seconds, 0.0)) > 0) inputWaitsForStep_ = cancelWaitsForStep_ = false;
  engine::director().draw(drawList_);
  renderer_.draw(drawList_, surface_.width, surface_.height);
}

void Stage::enterBackground() {
  // Fingers that are still on their way have to be cancelled with the rest. While an earlier cancel still
  // waits for a step, what came since, with no step to play it, is let go instead: handed over, it would pile
  // up behind one cancel after another.
  if (cancelWaitsForStep_) {
    engine::InputDispatcher letGo;
    input_.drainInto(letGo, surface_);
  } else {
    handOverInput();
  }
  cancelWaitsForStep_ = true;
  app_.enterBackground();
}

void Stage::handOverInput() {
  input_.drainInto(engine::director().input(), surface_);
  inputWaitsForStep_ = true;
}

void Stage::enterForeground() {
  lastFrame_.reset();
  app_.enterForeground();
}

}  // namespace marrowpine
