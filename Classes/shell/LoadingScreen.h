// The intro of every level: a second of animation, then the level's spoken instruction if it has one here.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class LoadingScreen : public Layer {
 public:
  static Ref<LoadingScreen> create() { return make<LoadingScreen>(); }
  void init() override;

 private:
  void removeClass();
};

}  // namespace marrowpine
