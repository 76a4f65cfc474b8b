// The game's four TrueType faces: shapes lines of text with them and paints their glyphs. Lengths are in ems.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/text/Unicode.h"

namespace engine {

// Found in the asset folder, in the order of Script. They are opened when first needed, and again for the
// first line shaped after the folder is set.
inline constexpr std::array kFaceFiles{"face-latin.ttf", "face-arabic.ttf", "face-devanagari.ttf",
                                       "face-cjk.ttf"};

struct Glyph {
  Script face = Script::Latin;
  unsigned index = 0;
  // Of its origin on the baseline.
  Point position;
  // What it paints, from that origin.
  Rect ink;
};

struct ShapedLine {
  // From left to right.
  std::vector<Glyph> glyphs;
  // The width that each character of the text adds.
  std::vector<float> advances;
  float width = 0;
};

// How much of each pixel is painted, bottom row first.
struct Coverage {
  Coverage(int across, int up) : width(across), height(up), values(static_cast<std::size_t>(across) * up) {}

  int width;
  int height;
  std::vector<std::uint8_t> values;
};

// Characters that no face has are reported as missing and left out.
ShapedLine shapeLine(const std::u32string& text, bool rightToLeft);
// Paints a glyph with its origin at `origin`, or with a `stroke` above 0 the band that reaches so far to
// either side of its contour; all three in pixels. May be called from any thread.
void paintGlyph(const Glyph& glyph, Point origin, float em, float stroke, Coverage& coverage);

}  // namespace engine
