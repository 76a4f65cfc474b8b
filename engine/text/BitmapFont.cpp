/*
 * Reads a font description line by line, choosing by the word a line starts with and picking
 * fields out by key. Lines of other kinds are passed over, and a number that is missing or
 * unreadable becomes 0, except for a letter's id, which fails the whole parse.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <cstdint>
#include <sstream>

namespace engine {
namespace {

constexpr char32_t kLastCodePoint = 0x10ffff;

// The value of a line's `key=value` or `key="value"`; empty if it has none.
std::string field(const std::string& line, const std::string& key) {
  // The leading space makes the key match from its start: a search for `x` passes over ` max=5`.
  const std::string opening = " " + key + "=";
  std::size_t start = line.find(opening);
  if (start == line.npos) return {};
  start += opening.size();
  const bool quoted = line[start] == '"';
  if (quoted) ++start;
  // When no closing quote or space follows, the count is huge and substr stops at the line's end.
  return line.substr(start, line.find(quoted ? '"' : ' ', start) - start);
}

// The whole number at the start of a field, if there is one that fits.
template <class Whole>
std::optional<Whole> whole(const std::string& line, const std::string& key) {
  const std::string digits = field(line, key);
  Whole value = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc{})
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<BitmapFont> BitmapFont::parse(const std::string& text) {
  BitmapFont font;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto number = [&](const char* key) {
      return static_cast<float>(whole<int>(line, key).value_or(0));
    };
    if (line.starts_with("common ")) font.lineHeight = number("lineHeight");
    if (line.starts_with("page ")) font.picture = field(line, "file");
    // The space after the word keeps a line starting with `chars ` out.
    if (line.starts_with("char ")) {
      const std::optional<char32_t> id = whole<std::uint32_t>(line, "id");
      // An id of -1 ends here too, as from_chars takes no minus sign for an unsigned type.
      if (!id || *id > kLastCodePoint) return std::nullopt;
      // A repeated id replaces the earlier letter.
      font.characters[*id] = {.onPicture = {number("x"), number("y"), number("width"), number("height")},
                              .offset = {number("xoffset"), number("yoffset")},
                              .advance = number("xadvance")};
    }
  }
  return font;
}

}  // namespace engine
