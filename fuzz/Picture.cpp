// Pictures, whether PNG or JPEG: their size alone, as a layout asks for it, and then their pixels.
#include "engine/render/PictureFile.h"
#include "fuzz/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::file(fuzz::text(data, size), "input");
  engine::readPictureSize(path);
  engine::readPicturePixels(path);
  return 0;
}
