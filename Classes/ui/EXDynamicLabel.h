// A number in drawn letters that counts towards a target: fast while far from it, one by one when near.
#pragma once

#include "Classes/app/Prelude.h"
#include "engine/text/BitmapLabel.h"

namespace marrowpine {

class EXDynamicLabel : public BitmapLabel {
 public:
  enum class VerticalAlign { Top, Centre, Bottom };

  // Each shows 0 at once, whatever the text. A number is one line that never wraps, so the width, the size
  // and the alignments change nothing; they are taken for callers that have them.
  static Ref<EXDynamicLabel> create(const std::string& text, const std::string& fontFile, float width,
                                    Size size, Align horizontal, VerticalAlign vertical);
  static Ref<EXDynamicLabel> create(const std::string& text, const std::string& fontFile, float width,
                                    Size size, Align horizontal) {
    return create(text, fontFile, width, size, horizontal, VerticalAlign::Top);
  }
  static Ref<EXDynamicLabel> create(const std::string& text, const std::string& fontFile, float width) {
    return create(text, fontFile, width, {}, Align::Left);
  }
  using BitmapLabel::BitmapLabel;

  // Counts from what it shows; a new target while counting only moves the goal.
  void setDynamicValue(int target);

 private:
  void initData();
  void updateDynamicValue();

  int target_ = 0;
};

}  // namespace marrowpine
