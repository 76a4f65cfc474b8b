// What a ".fnt" file says: where each letter lies on the font's one picture, and how it is placed.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/scene/Geometry.h"

namespace engine {

struct BitmapFont {
  // In pixels, with y downwards as in the file.
  struct Character {
    Rect onPicture;
    // From the pen at the top of the line to the letter's upper-left corner.
    Point offset;
    float advance = 0;
  };

  // Nothing if a letter's id is no Unicode code point.
  static std::optional<BitmapFont> parse(const std::string& text);

  std::string picture;
  float lineHeight = 0;
  std::unordered_map<char32_t, Character> characters;
};

}  // namespace engine
