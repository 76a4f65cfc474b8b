// Descriptions of the letters of a font's picture.
#include "engine/text/BitmapFont.h"

#include "fuzz/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::BitmapFont::parse(fuzz::text(data, size));
  return 0;
}
