// The popup over the shop that says there are too few coins, and offers the mini-games to earn some.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class ShopScreen2 : public Layer {
 public:
  static Ref<ShopScreen2> create() { return make<ShopScreen2>(); }
  void init() override;

 private:
  void UpdateCoin();
  void miniGame();
  void close();
  void touchesMoved(Touches touches) override;
  void backKeyPressed() override;

  Ref<Label> balance_;
};

}  // namespace marrowpine
