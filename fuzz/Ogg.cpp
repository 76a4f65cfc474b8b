// Sounds, decoded whole as an effect is and in small pieces, looping, as music is. Each page's checksum is
// mended first: a page that fails it is dropped unread, and so would nearly every change to the input be.
#include <string>

#include "engine/audio/VorbisReader.h"
#include "formats/OggPages.h"
#include "fuzz/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string ogg = fuzz::text(data, size);
  for (std::size_t page = ogg.find("OggS"); page != std::string::npos; page = ogg.find("OggS", page + 1)) {
    formats::stampPage(ogg, page);
  }
  fuzz::asset(ogg, "input.ogg");
  if (const auto effect = engine::VorbisReader::open(engine::openAsset("input.ogg")))
    effect->read(effect->seconds(), false);
  if (const auto music = engine::VorbisReader::open(engine::openAsset("input.ogg"))) {
    for (int piece = 0; piece < 4; ++piece) music->read(0.05, true);
  }
  return 0;
}
