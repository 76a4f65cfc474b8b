// Descriptions of the letters of a font's picture. The asset folder is kept empty, so the picture that a font
// names must open nothing: a name that opened a file reached out of the folder.
#include <cstdlib>

#include "engine/platform/Assets.h"
#include "engine/text/BitmapFont.h"
#include "fuzz/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::setAssetFolder(fuzz::freshFolder());
  const auto font = engine::BitmapFont::parse(fuzz::text(data, size));
  if (font && engine::openAsset(font->picture)) std::abort();
  return 0;
}
