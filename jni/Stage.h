// The game on an app's GL surface. It belongs to the thread that renders.
#pragma once

#include <chrono>
#include <optional>

#include "Classes/app/GameApp.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "jni/InputQueue.h"
#include "jni/JavaHost.h"

namespace marrowpine {

class Stage {
 public:
  // Launches the game. The GL context must be current.
  Stage(JavaHost host, InputQueue& input);

  // Scenes and game state stay as they are.
  void contextRecreated() { renderer_.contextLost(); }
  void resize(int width, int height);
  // `time` is read from any steady clock.
  void drawFrame(std::chrono::nanoseconds time);
  void enterBackground();
  void enterForeground();

 private:
  void handOverInput();

  JavaHost host_;
  InputQueue& input_;
  GameApp app_;
  engine::Renderer renderer_;
  engine::DrawList drawList_;
  engine::Surface surface_;
  std::optional<std::chrono::nanoseconds> lastFrame_;
  // What the engine holds of the app's input, and a cancel of every finger, until a step takes it. Until then
  // input waits in the InputQueue, which bounds it, however many frames come without a step.
  bool inputWaitsForStep_ = false;
  bool cancelWaitsForStep_ = false;
};

}  // namespace marrowpine
