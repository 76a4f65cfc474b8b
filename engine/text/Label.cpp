/*
 * Keeps a text and its style laid out, and makes a picture of them when draw first needs one. A
 * new text or size replaces the layout at once, while a new colour is noticed in draw.
 */
#include "engine/text/Label.h"

#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"

namespace engine {

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
  setAnchor({0.5, 0.5});
  setColour(style_.colour);
  layOut();
}

void Label::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void Label::setFontSize(float size) {
  if (size == style_.size) return;
  style_.size = size;
  layOut();
}

void Label::layOut() {
  layout_ = std::make_shared<TextLayout>(text_, style_);
  // It shows the former layout, and draw would go on using it.
  picture_.reset();
  setSize(layout_->size);
}

Appearance Label::appearance() const { return {.text = text_, .painted = layout_->inkBox}; }

void Label::draw(DrawList& list, const Transform& toScreen) {
  if (layout_->glyphs.empty()) return;
  // A tint would colour the outline too, so outlined letters are painted in their colour instead.
  const bool outlined = style_.outline > 0;
  const Colour letters = outlined ? colour() : kWhite;
  const Rect& box = layout_->inkBox;
  if (!picture_ || letters != pictureColour_) {
    pictureColour_ = letters;
    // The function holds its own share of the layout, so it can still run after layOut has put
    // another in `layout_`. Without an outline `letters` stays white, and a new tint needs no new
    // picture.
    picture_ = std::make_shared<Picture>(text_, Size{box.width, box.height},
                                         [layout = layout_, letters] { return layout->pixels(letters); });
  }
  list.addQuad({picture_.get(), outlined ? kWhite : colour(), opacity()}, toScreen, box);
}

}  // namespace engine
