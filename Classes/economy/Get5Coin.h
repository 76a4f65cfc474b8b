// Announces five bonus coins over a level, and pays them when the words have flown off or the level is left.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class Get5Coin : public Layer {
 public:
  static Ref<Get5Coin> create() { return make<Get5Coin>(); }
  void init() override;

 private:
  void onDiscard() override { addCoin(); }
  void addCoin();

  bool paid_ = false;
};

}  // namespace marrowpine
