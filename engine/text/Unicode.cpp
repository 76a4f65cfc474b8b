/*
 * Decodes UTF-8 into lines, and answers from one table of blocks which script a character belongs
 * to and where a line may break. A range changed in the table therefore affects both the choice of
 * face and the wrapping.
 */
#include "engine/text/Unicode.h"

#include <bit>
#include <optional>

#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct Block {
  char32_t first;
  char32_t last;
  Script script;
  // Written without spaces between words. Korean has them.
  bool unspaced = false;
};

// Both ends are included, and what no block holds counts as Latin. Full-width digits have a block
// without the flag, so that no line breaks between two of them.
constexpr Block kBlocks[] = {
    {0x0600, 0x08ff, Script::Arabic},    {0x0900, 0x097f, Script::Devanagari},
    {0x1100, 0x11ff, Script::Cjk},       {0x2e80, 0x312f, Script::Cjk, true},
    {0x3130, 0x318f, Script::Cjk},       {0x3190, 0x9fff, Script::Cjk, true},
    {0xac00, 0xd7ff, Script::Cjk},       {0xf900, 0xfaff, Script::Cjk, true},
    {0xfb50, 0xfdff, Script::Arabic},    {0xfe70, 0xfefc, Script::Arabic},
    {0xff00, 0xff0f, Script::Cjk, true}, {0xff10, 0xff19, Script::Cjk},
    {0xff1a, 0xffef, Script::Cjk, true},
};

// The space is here so that a break falls after a run of spaces, not inside it.
constexpr std::u32string_view kNeverFirst =
    U" !?:;,.)%»…।؟،、。，．！？：；）」』】》”・ー々～ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"(«（「『【《“";

Block blockOf(char32_t character) {
  for (const Block& block : kBlocks) {
    if (character >= block.first && character <= block.last) return block;
  }
  return {character, character, Script::Latin};
}

// Takes one character, or the bytes of a broken one, off the front of text that is not empty.
std::optional<char32_t> takeCharacter(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  // The leading ones give the length: 0xe2 is 11100010 in binary, so three bytes. A single one
  // marks a continuation byte, which cannot lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return std::nullopt;
  char32_t character = lead & (0x7f >> length);
  for (int taken = 1; taken < length; ++taken) {
    // The byte that does not belong is left in the text, to be read as the next lead.
    if (utf8.empty() || (utf8.front() & 0xc0) != 0x80) return std::nullopt;
    character = character << 6 | (utf8.front() & 0x3f);
    utf8.remove_prefix(1);
  }
  constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xd800 && character <= 0xdfff;
  // Refuses characters written longer than needed: 0xc0 0x8a would otherwise decode to a line
  // break.
  if (character < kLowestOfLength[length] || character > 0x10ffff || surrogate) return std::nullopt;
  return character;
}

}  // namespace

std::vector<std::u32string> decodeLines(std::string_view utf8) {
  std::vector<std::u32string> lines(1);
  while (!utf8.empty()) {
    // A broken character becomes 0, which none of the tests below adds. A carriage return is
    // dropped likewise, so CR LF makes one break.
    const char32_t character = takeCharacter(utf8).value_or(0);
    if (character == '\n') lines.emplace_back();
    if (character == '\t') lines.back() += U' ';
    if (character >= ' ') lines.back() += character;
  }
  return lines;
}

Script scriptOf(char32_t character) { return blockOf(character).script; }

// `index` must lie within the text; wrap handles the end itself.
bool mayBreakBefore(std::u32string_view text, std::size_t index) {
  if (index == 0) return false;
  // Looks past spaces, so that a bracket followed by a space still does not end a line. Spaces
  // that open the text allow no break after them.
  const std::size_t previous = text.find_last_not_of(U' ', index - 1);
  if (previous == text.npos) return false;
  if (kNeverFirst.find(text[index]) != text.npos || kNeverLast.find(text[previous]) != text.npos)
    return false;
  return text[index - 1] == U' ' || blockOf(text[previous]).unspaced || blockOf(text[index]).unspaced;
}

void reportMissingGlyph(char32_t character) {
  reportMissing(format("glyph U+%04X", static_cast<unsigned>(character)));
}

}  // namespace engine
