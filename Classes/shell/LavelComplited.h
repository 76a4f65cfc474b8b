// The popup that ends every level: it stores the stars, shows them for a second, and returns to the map.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class LavelComplited : public Layer {
 public:
  static Ref<LavelComplited> create() { return make<LavelComplited>(); }
  void init() override;

 private:
  void removeScreen();
};

}  // namespace marrowpine
