// The root of one screen's nodes.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Scene : public Layer {
 public:
  // Hands back a scene that has the screen added to it already.
  static Ref<Scene> holding(Ref<Node> screen) {
    auto scene = std::make_shared<Scene>();
    scene->add(std::move(screen));
    return scene;
  }
};

// Made without arguments, it asks for no effect and a duration of 0.
struct Transition {
  enum class Kind { None, MoveInFromBottom, MoveInFromTop, FadeThroughBlack };

  Kind kind = Kind::None;
  double duration = 0;
};

}  // namespace engine
