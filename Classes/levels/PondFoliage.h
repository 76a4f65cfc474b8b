// The greenery of the two levels at the pond: swaying vines that answer a touch, and leaves along the bottom.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class PondFoliage {
 public:
  // The vines hang at z `vineZ`; the bank of leaves lies over everything at the bottom.
  void plantOn(Node& level, int vineZ);
  void touch(Point point) const;

 private:
  std::vector<Ref<Sprite>> leaves_;
};

}  // namespace marrowpine
