// A number in drawn letters that counts towards a target: fast while far from it, one by one when near.
#pragma once

#include "Classes/app/Prelude.h"
#include "engine/text/BitmapLabel.h"

namespace marrowpine {

class EXDynamicLabel : public BitmapLabel {
 public:
  // It starts at 0.
  static Ref<EXDynamicLabel> create(const std::string& fontFile) {
    return std::make_shared<EXDynamicLabel>("0", fontFile);
  }
  using BitmapLabel::BitmapLabel;

  void setDynamicValue(int target);

 private:
  void updateDynamicValue();

  int target_ = 0;
};

}  // namespace marrowpine
