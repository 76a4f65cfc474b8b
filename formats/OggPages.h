// Ogg pages carry a checksum, so whatever changes a page must mend it after, or the page is dropped unread.
// The tests and the fuzz programs both alter sounds this way; the game itself never writes one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace formats {

// CRC-32 of polynomial 0x04c11db7, unreflected, taken with the checksum zeroed. False, and nothing changed,
// if the page runs past the end.
inline bool stampPage(std::string& ogg, std::size_t page) {
  constexpr std::size_t kHeader = 27;
  const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(ogg[at]); };
  if (page + kHeader > ogg.size()) return false;
  const std::size_t segments = byte(page + kHeader - 1);
  std::size_t end = page + kHeader + segments;
  if (end > ogg.size()) return false;
  for (std::size_t segment = 0; segment < segments; ++segment) end += byte(page + kHeader + segment);
  if (end > ogg.size()) return false;
  std::fill_n(&ogg[page + 22], 4, '\0');
  std::uint32_t sum = 0;
  for (std::size_t at = page; at < end; ++at) {
    sum ^= static_cast<std::uint32_t>(byte(at)) << 24;
    for (int bit = 0; bit < 8; ++bit) sum = sum & 0x80000000u ? (sum << 1) ^ 0x04c11db7u : sum << 1;
  }
  for (int at = 0; at < 4; ++at) ogg[page + 22 + at] = static_cast<char>(sum >> (8 * at));
  return true;
}

}  // namespace formats
