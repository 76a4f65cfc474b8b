// A node that shows TrueType text in any of the game's scripts, tinted by its colour and anchored at its
// centre. Its size is that of the text, or the style's box.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Picture;
struct TextLayout;

enum class Align { Left, Centre, Right };

struct TextStyle {
  // Every name maps to our own faces, chosen by script.
  std::string font = "Debussy";
  float size = 30;
  Colour colour = kWhite;
  // Lines wrap at this width, though never inside a number; 0 for no wrapping.
  float width = 0;
  Align align = Align::Centre;
  // The text is set smaller until it fits this; 0 leaves a direction free.
  Size fit{};
  // The width in points of a dark outline, which keeps light text readable on any picture.
  float outline = 0;
};

class Label : public Node {
 public:
  static Ref<Label> create(const std::string& text, const TextStyle& style) {
    return std::make_shared<Label>(text, style);
  }
  Label(std::string text, TextStyle style);

  const std::string& text() const { return text_; }
  // Setting the same text or size again costs nothing.
  void setText(const std::string& text);
  void setFontSize(float size);

  void draw(DrawList& list, const Transform& toScreen) override;
  Appearance appearance() const override;

 private:
  void layOut();

  std::string text_;
  TextStyle style_;
  std::shared_ptr<const TextLayout> layout_;
  // Made when first drawn, with its letters in `pictureColour_`.
  std::shared_ptr<const Picture> picture_;
  Colour pictureColour_;
};

}  // namespace engine
