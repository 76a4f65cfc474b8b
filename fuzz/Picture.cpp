// Pictures, whether PNG or JPEG: their size alone, as a layout asks for it, and then their pixels. The
// checksum of each PNG chunk is mended first, or nearly every change to one would be refused before it is
// read.
#include <zlib.h>

#include "engine/render/PictureFile.h"
#include "fuzz/Input.h"

namespace {

constexpr std::size_t kSignature = 8;

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t byte = at; byte < at + 4; ++byte)
    value = value << 8 | static_cast<std::uint8_t>(bytes[byte]);
  return value;
}

// Each chunk: its length, its type, what it holds, and a CRC-32 of the type and what it holds.
void stampChunks(std::string& png) {
  if (png.compare(0, kSignature, "\x89PNG\r\n\x1a\n") != 0) return;
  for (std::size_t chunk = kSignature; chunk + 12 <= png.size();) {
    const std::size_t end = chunk + 8 + std::size_t{bigEndian(png, chunk)};
    if (end + 4 > png.size()) return;
    const auto* typed = reinterpret_cast<const Bytef*>(&png[chunk + 4]);
    const auto sum = static_cast<std::uint32_t>(crc32(0, typed, static_cast<uInt>(end - chunk - 4)));
    for (int byte = 0; byte < 4; ++byte) png[end + byte] = static_cast<char>(sum >> (24 - 8 * byte));
    chunk = end + 4;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string picture = fuzz::text(data, size);
  stampChunks(picture);
  fuzz::asset(picture, "input");
  engine::readPictureSize(engine::openAsset("input"));
  engine::readPicturePixels(engine::openAsset("input"));
  return 0;
}
