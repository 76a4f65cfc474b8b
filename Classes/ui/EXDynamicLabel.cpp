/*
 * Keeps the count in the label's own text: each step reads it back, moves it towards target_ and
 * writes it again, until it arrives and the step cancels itself.
 */
#include "Classes/ui/EXDynamicLabel.h"

#include <cstdlib>

namespace marrowpine {

Ref<EXDynamicLabel> EXDynamicLabel::create(const std::string& text, const std::string& fontFile,
                                           float /*width*/, Size /*size*/, Align /*horizontal*/,
                                           VerticalAlign /*vertical*/) {
  const auto label = std::make_shared<EXDynamicLabel>(text, fontFile);
  label->initData();
  return label;
}

void EXDynamicLabel::initData() {
  target_ = 0;
  setText("0");
}

void EXDynamicLabel::setDynamicValue(int target) {
  target_ = target;
  everyStep(&EXDynamicLabel::updateDynamicValue);
}

void EXDynamicLabel::updateDynamicValue() {
  int shown = std::atoi(text().c_str());
  const int gap = target_ - shown;
  // From 0 to 100 it shows 10, 19, 27 and so on; within 10 it goes by ones, and a gap under 3 is
  // closed at once.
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
