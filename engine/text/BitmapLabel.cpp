/*
 * Turns a text into a list of quads that each show one cell of the font's picture. The constructor
 * and setText fill the list through layOut, in the label's own space with y upwards from its
 * bottom line, and draw replays it with the current colour and opacity. A change of text must
 * therefore pass through layOut to be seen.
 */
#include "engine/text/BitmapLabel.h"

#include <algorithm>

#include "engine/platform/ParsedAsset.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Unicode.h"

namespace engine {

BitmapLabel::BitmapLabel(const std::string& text, const std::string& fontFile)
    : text_(text), font_(parsedAsset<BitmapFont>(fontFile)) {
  if (!font_->picture.empty()) picture_ = Picture::load(font_->picture);
  setAnchor({0.5, 0.5});
  layOut();
}

void BitmapLabel::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void BitmapLabel::layOut() {
  letters_.clear();
  setSize({});
  // An empty text decodes to one empty line, so without this return it would get the height of a
  // line.
  if (text_.empty() || !picture_ || picture_->size() == Size{}) return;

  const Size sheet = picture_->size();
  const auto lines = decodeLines(text_);
  Size extent{0, font_->lineHeight * static_cast<float>(lines.size())};
  Point pen{0, extent.height};
  for (const std::u32string& line : lines) {
    const size_t firstLetter = letters_.size();
    for (const char32_t character : line) {
      const auto found = font_->characters.find(character);
      if (found == font_->characters.end()) {
        reportMissingGlyph(character);
        // The pen stays put, so a missing character leaves no gap.
        continue;
      }
      const auto& [cell, offset, advance] = found->second;
      // The font counts downwards from the top, the label upwards. With the pen at 40, an offset
      // of 5 and a cell 20 high, the box starts at 15.
      letters_.push_back({.box = {pen.x + offset.x, pen.y - offset.y - cell.height, cell.width, cell.height},
                          .onPicture = {cell.x / sheet.width, 1 - (cell.y + cell.height) / sheet.height,
                                        cell.width / sheet.width, cell.height / sheet.height}});
      pen.x += advance;
    }
    // Each line is centred on x 0 until the widest is known.
    for (size_t index = firstLetter; index < letters_.size(); ++index) letters_[index].box.x -= pen.x / 2;
    extent.width = std::max(extent.width, pen.x);
    pen = {0, pen.y - font_->lineHeight};
  }
  for (Letter& letter : letters_) letter.box.x += extent.width / 2;
  setSize(extent);
}

void BitmapLabel::draw(DrawList& list, const Transform& toScreen) {
  for (const Letter& letter : letters_) {
    list.addQuad({picture_.get(), colour(), opacity()}, toScreen, letter.box, letter.onPicture);
  }
}

}  // namespace engine
