// A node that shows text with the drawn letters of a ".fnt" font, anchored at its centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct BitmapFont;

class BitmapLabel : public Node {
 public:
  static Ref<BitmapLabel> create(const std::string& text, const std::string& fontFile) {
    return std::make_shared<BitmapLabel>(text, fontFile);
  }
  BitmapLabel(const std::string& text, const std::string& fontFile);

  const std::string& text() const { return text_; }
  void setText(const std::string& text);

  void draw(DrawList& list, const Transform& toScreen) override;
  Appearance appearance() const override { return {.text = text_}; }

 private:
  std::string text_;
  std::shared_ptr<const BitmapFont> font_;
};

}  // namespace engine
