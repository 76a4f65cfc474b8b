// Announces five bonus coins over a level. They are stored as they are announced, so that neither leaving
// the level nor the end of the app can lose them; the words then fly off.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class Get5Coin : public Layer {
 public:
  static Ref<Get5Coin> create() { return make<Get5Coin>(); }
  void init() override;
};

}  // namespace marrowpine
