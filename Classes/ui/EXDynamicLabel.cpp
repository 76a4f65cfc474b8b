#include "Classes/ui/EXDynamicLabel.h"

#include <cstdlib>

namespace marrowpine {

void EXDynamicLabel::setDynamicValue(int target) {
  target_ = target;
  everyStep(&EXDynamicLabel::updateDynamicValue);
}

void EXDynamicLabel::updateDynamicValue() {
  int shown = std::atoi(text().c_str());
  const int gap = target_ - shown;
  if (std::abs(gap) > 10) {
    shown += gap / 10;
  } else if (std::abs(gap) >= 3) {
    shown += gap > 0 ? 1 : -1;
  } else {
    shown = target_;
    cancel(&EXDynamicLabel::updateDynamicValue);
  }
  setText(std::to_string(shown));
}

}  // namespace marrowpine
