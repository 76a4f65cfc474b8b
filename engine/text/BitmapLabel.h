// A node that shows text with the drawn letters of a ".fnt" font, in centred lines, anchored at its centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Picture;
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
  struct Letter {
    Rect box;
    Rect onPicture;
  };

  void layOut();

  std::string text_;
  std::shared_ptr<const BitmapFont> font_;
  std::shared_ptr<const Picture> picture_;
  std::vector<Letter> letters_;
};

}  // namespace engine
