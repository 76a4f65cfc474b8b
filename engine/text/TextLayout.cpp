/*
 * Places a label's glyphs in a box and paints them into pixels on request. The constructor
 * measures each paragraph once, wraps it by the widths of its characters, shrinks the em until the
 * lines fit, and then shapes each line by itself for its final glyphs. Measured widths are in ems,
 * so a smaller em needs new wrapping but no new measuring.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// In ems. The baseline puts the middle of a capital, a digit or an ideograph on the middle of its line.
constexpr float kLineHeight = 1.2f;
// Counted up from the bottom of the line, whose middle at 0.6 is then 0.36 em above the baseline.
constexpr float kBaseline = 0.24f;

constexpr float kShrinkStep = 0.97f;
// Shrinking ends at the first em that is not above this, so the last one may lie slightly below
// it, and the text may still not fit.
constexpr float kSmallestEm = 4;
// Text stays crisp in an enlarged window, as far as every device's textures can hold it.
constexpr float kPixelsPerPoint = 2;
constexpr float kLongestTextureSide = 2048;
constexpr Colour kOutlineColour{0x3b, 0x2a, 0x22};

// Text between line breaks.
struct Paragraph {
  std::u32string text;
  bool rightToLeft;
  // One for each character of `text`, in ems.
  std::vector<float> advances;
};

// A stretch of a paragraph.
struct Line {
  // Not owned: the vector made by measure must stay alive and unchanged as long as its lines are
  // used.
  const Paragraph* paragraph;
  std::size_t first;
  std::size_t end;

  float width() const {
    // Taken from the shaping of the whole paragraph. The stretch shaped by itself may come out
    // slightly different, since letters at its ends lose their neighbours.
    return std::accumulate(paragraph->advances.begin() + first, paragraph->advances.begin() + end, 0.0f);
  }
  // Spaces left at a wrapped end would count towards the width and shift a centred or
  // right-aligned line.
  Line withoutLastSpaces() const {
    Line line = *this;
    while (line.end > first && paragraph->text[line.end - 1] == U' ') --line.end;
    return line;
  }
  ShapedLine shaped() const {
    return shapeLine(paragraph->text.substr(first, end - first), paragraph->rightToLeft);
  }
};

std::vector<Paragraph> measure(const std::string& text) {
  std::vector<Paragraph> paragraphs;
  for (const std::u32string& characters : decodeLines(text)) {
    // A single Arabic character sets the whole paragraph from right to left.
    const bool arabic = std::ranges::count(characters, Script::Arabic, scriptOf) > 0;
    paragraphs.push_back({characters, arabic, shapeLine(characters, arabic).advances});
  }
  return paragraphs;
}

// A word wider than the limit, which is in ems and 0 for none, gets a line to itself.
std::vector<Line> wrap(const std::vector<Paragraph>& paragraphs, float limit) {
  std::vector<Line> lines;
  for (const Paragraph& paragraph : paragraphs) {
    const std::size_t length = paragraph.text.size();
    // Without a limit the line starts at full length and the loop never runs. An empty paragraph
    // still yields a line, which keeps its height.
    Line line{&paragraph, 0, limit > 0 ? 0 : length};
    for (std::size_t end = line.end + 1; end <= length; ++end) {
      if (end < length && !mayBreakBefore(paragraph.text, end)) continue;
      // `line.end` is the last break that fitted. If each character of "ab cd ef" is 1 em wide and
      // the limit is 5, "ab cd" fits without its last space, the whole does not, and "ef" starts
      // the next line.
      if (line.end > line.first && Line{&paragraph, line.first, end}.withoutLastSpaces().width() > limit) {
        lines.push_back(line.withoutLastSpaces());
        line.first = line.end;
      }
      line.end = end;
    }
    lines.push_back(limit > 0 ? line.withoutLastSpaces() : line);
  }
  return lines;
}

Size sizeOf(const std::vector<Line>& lines, float em) {
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width());
  return {widest * em, static_cast<float>(lines.size()) * kLineHeight * em};
}

// Tall letters and marks may reach beyond their lines, so in height what is painted must fit too, around
// the middle of the box.
bool fits(const std::vector<Line>& lines, float em, float margin, Size limit) {
  const Size size = sizeOf(lines, em);
  if (limit.width > 0 && size.width > limit.width) return false;
  // Checking the height shapes every line, which is spared when the height is free.
  if (limit.height <= 0) return true;
  if (size.height > limit.height) return false;
  const float middle = size.height / 2;
  // The first line's. Two lines at an em of 10 are 24 high, with baselines at 14.4 and 2.4.
  float baseline = size.height + (kBaseline - kLineHeight) * em;
  for (const Line& line : lines) {
    for (const Glyph& glyph : line.shaped().glyphs) {
      if (glyph.ink.height <= 0) continue;
      const float top = baseline + (glyph.position.y + glyph.ink.top()) * em + margin;
      const float bottom = baseline + (glyph.position.y + glyph.ink.y) * em - margin;
      if (top > middle + limit.height / 2 || bottom < middle - limit.height / 2) return false;
    }
    baseline -= kLineHeight * em;
  }
  return true;
}

float indentOf(Align align, float spare) {
  if (align == Align::Left) return 0;
  return align == Align::Right ? spare : spare / 2;
}

// On whole points, so that an unscaled label's pixels line up with its box.
Rect inkBoxOf(const std::vector<Glyph>& glyphs, float em, float margin) {
  if (glyphs.empty()) return {};
  // Inside out, so that the first glyph sets all four sides.
  Point low{INFINITY, INFINITY};
  Point high = -low;
  for (const Glyph& glyph : glyphs) {
    // Positions are in points by now but the ink is still in ems, so only the ink is scaled.
    const Rect ink = Transform{em, 0, 0, em, glyph.position.x, glyph.position.y}.apply(glyph.ink);
    low = {std::min(low.x, std::floor(ink.x - margin)), std::min(low.y, std::floor(ink.y - margin))};
    high = {std::max(high.x, std::ceil(ink.right() + margin)),
            std::max(high.y, std::ceil(ink.top() + margin))};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

TextLayout::TextLayout(const std::string& text, const TextStyle& style)
    : em(style.size), outline(style.outline) {
  if (text.empty() || em <= 0) return;
  const std::vector<Paragraph> paragraphs = measure(text);
  // With a width of 200 and a fit of 150, lines wrap at 150. With a width of 0 they do not wrap,
  // and are shrunk to the fit instead.
  const float boxWidth = style.fit.width > 0 ? std::min(style.width, style.fit.width) : style.width;
  std::vector<Line> lines = wrap(paragraphs, boxWidth / em);
  const float margin = outline + 1;
  while (!fits(lines, em, margin, style.fit) && em > kSmallestEm) {
    em *= kShrinkStep;
    // A smaller em lets more text into a line: 300 points hold 10 ems at 30, and 10.3 at 29.1.
    lines = wrap(paragraphs, boxWidth / em);
  }
  size = sizeOf(lines, em);
  // Alignment then works within the whole wrapping width, even if every line is shorter.
  size.width = std::max(size.width, boxWidth);

  float lineBottom = size.height;
  for (const Line& line : lines) {
    lineBottom -= kLineHeight * em;
    const ShapedLine shaped = line.shaped();
    const Point start{indentOf(style.align, size.width - shaped.width * em), lineBottom + kBaseline * em};
    for (Glyph glyph : shaped.glyphs) {
      glyph.position = start + glyph.position * em;
      glyphs.push_back(glyph);
    }
  }
  inkBox = inkBoxOf(glyphs, em, margin);
}

Pixels TextLayout::pixels(Colour letters) const {
  // Two pixels a point up to a side of 1024 points; a side of 1500 gets about 1.37.
  const float scale = std::min(kPixelsPerPoint, kLongestTextureSide / std::max(inkBox.width, inkBox.height));
  Coverage fill(static_cast<int>(std::lround(inkBox.width * scale)),
                static_cast<int>(std::lround(inkBox.height * scale)));
  Coverage band = fill;
  for (const Glyph& glyph : glyphs) {
    const Point origin = (glyph.position - Point{inkBox.x, inkBox.y}) * scale;
    paintGlyph(glyph, origin, em * scale, 0, fill);
    if (outline > 0) paintGlyph(glyph, origin, em * scale, outline * scale, band);
  }

  Pixels pixels{fill.width, fill.height, std::vector<std::uint8_t>(fill.values.size() * 4)};
  std::uint8_t* pixel = pixels.rgba.data();
  // Coverage starts at the bottom row, the pixels at the top one.
  for (int y = fill.height - 1; y >= 0; --y) {
    for (int at = y * fill.width; at < (y + 1) * fill.width; ++at, pixel += 4) {
      const int over = fill.values[at];
      // The outline gets only what the letter leaves: over 200 and a full band give 55, and
      // together an alpha of 255. The colours are thereby already multiplied by alpha.
      const int under = std::min<int>(band.values[at], 255 - over);
      if (over + under == 0) continue;
      pixel[0] = (letters.r * over + kOutlineColour.r * under) / 255;
      pixel[1] = (letters.g * over + kOutlineColour.g * under) / 255;
      pixel[2] = (letters.b * over + kOutlineColour.b * under) / 255;
      pixel[3] = over + under;
    }
  }
  return pixels;
}

}  // namespace engine
