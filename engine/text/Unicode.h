// The little that text layout needs to know about characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The Latin face also has Cyrillic, the digits and common punctuation.
enum class Script { Latin, Arabic, Devanagari, Cjk };

// The characters of UTF-8 text, split at its line breaks. Invalid bytes and control characters are dropped.
std::vector<std::u32string> decodeLines(std::string_view utf8);
Script scriptOf(char32_t character);
// Whether a wrapped line may start at `index`: after a space, or next to a Chinese or Japanese character.
bool mayBreakBefore(std::u32string_view text, std::size_t index);
void reportMissingGlyph(char32_t character);

}  // namespace engine
