// The board that shows the coin balance, and keeps itself up to date.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class LabelCoins : public Layer {
 public:
  static constexpr int kZ = 100;

  static Ref<LabelCoins> create(Point board, Point amount) {
    return std::make_shared<LabelCoins>(board, amount);
  }
  LabelCoins(Point board, Point amount);

 private:
  void UpdateCoins();

  Ref<Label> amount_;
};

}  // namespace marrowpine
