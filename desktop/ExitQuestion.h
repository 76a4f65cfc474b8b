// The desktop's exit page. It asks in pictures alone: stay and play, or switch off. While it is open it takes
// every touch; the back key is left to the screen below, which asks for the exit page again and so closes it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace marrowpine {

class ExitQuestion : public engine::Layer {
 public:
  static engine::Ref<ExitQuestion> create(std::function<void()> leave);
  explicit ExitQuestion(std::function<void()> leave) : leave_(std::move(leave)) {}
  void init() override;

 private:
  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;
  void touchCancelled(const engine::Touch& touch) override;
  // Null beside both.
  engine::Sprite* answerAt(engine::Point point) const;

  std::function<void()> leave_;
  engine::Ref<engine::Sprite> stayCard_;
  engine::Ref<engine::Sprite> leaveCard_;
  engine::Sprite* pressed_ = nullptr;
  int pressingFinger_ = 0;
};

}  // namespace marrowpine
