#include "engine/text/BitmapFont.h"

#include <charconv>
#include <sstream>

namespace engine {
namespace {

// The value of a line's `key=value` or `key="value"`; empty if it has none.
std::string field(const std::string& line, const std::string& key) {
  const std::string opening = " " + key + "=";
  std::size_t start = line.find(opening);
  if (start == line.npos) return {};
  start += opening.size();
  const bool quoted = line[start] == '"';
  if (quoted) ++start;
  return line.substr(start, line.find(quoted ? '"' : ' ', start) - start);
}

}  // namespace

BitmapFont BitmapFont::parse(const std::string& text) {
  BitmapFont font;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto number = [&](const char* key) {
      const std::string digits = field(line, key);
      int value = 0;
      std::from_chars(digits.data(), digits.data() + digits.size(), value);
      return static_cast<float>(value);
    };
    if (line.starts_with("common ")) font.lineHeight = number("lineHeight");
    if (line.starts_with("page ")) font.picture = field(line, "file");
    if (line.starts_with("char ")) {
      font.characters[static_cast<int>(number("id"))] = {
          .onPicture = {number("x"), number("y"), number("width"), number("height")},
          .offset = {number("xoffset"), number("yoffset")},
          .advance = number("xadvance")};
    }
  }
  return font;
}

}  // namespace engine
