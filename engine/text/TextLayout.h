// A label's text, wrapped, fitted and aligned, from which its pixels can be made at any time.
#pragma once

#include "engine/render/Picture.h"
#include "engine/text/Fonts.h"
#include "engine/text/Label.h"

namespace engine {

struct TextLayout {
  TextLayout(const std::string& text, const TextStyle& style);

  // What lies in `inkBox`, with the letters in that colour. May be called from any thread.
  Pixels pixels(Colour letters) const;

  // The rest is in points, from the lower-left corner of the label's box.
  Size size;
  float em = 0;
  float outline = 0;
  std::vector<Glyph> glyphs;
  // Around all that is painted, which tall letters and the outline may take beyond the label's box.
  Rect inkBox;
};

}  // namespace engine
