// The picture that shows for the first seconds of every launch.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class Splash : public Layer {
 public:
  static Ref<Splash> create() { return make<Splash>(); }
  static Ref<Scene> scene() { return Scene::holding(create()); }
  void init() override;

 private:
  // Leaves for the main screen.
  void Navigation();
};

}  // namespace marrowpine
