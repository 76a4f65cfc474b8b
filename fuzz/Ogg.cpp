// Sounds, decoded whole as an effect is and in small pieces, looping, as music is. Each page's checksum is
// mended first: a page that fails it is dropped unread, and so would nearly every change to the input be.
// What the reader promises is checked too: one format for all that it gives, and never more than half a
// minute of it at once.
#include <string>

#include "engine/audio/VorbisReader.h"
#include "formats/OggPages.h"
#include "fuzz/Input.h"

namespace {

constexpr double kLongestRead = 30;

void read(engine::VorbisReader& reader, double seconds, bool loop) {
  const int channels = reader.channels(), rate = reader.rate();
  const std::size_t samples = reader.read(seconds, loop).size();
  if (reader.channels() != channels || reader.rate() != rate || samples % channels != 0 ||
      samples > static_cast<std::size_t>(kLongestRead * rate * channels)) {
    __builtin_trap();
  }
}

void play() {
  if (const auto effect = engine::VorbisReader::open(engine::openAsset("input.ogg")))
    read(*effect, effect->seconds(), false);
  if (const auto music = engine::VorbisReader::open(engine::openAsset("input.ogg"))) {
    for (int piece = 0; piece < 4; ++piece) read(*music, 0.05, true);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string given = fuzz::text(data, size);
  std::string ogg = given;
  for (std::size_t page = ogg.find("OggS"); page != std::string::npos; page = ogg.find("OggS", page + 1)) {
    formats::stampPage(ogg, page);
  }
  fuzz::asset(ogg, "input.ogg");
  play();
  // And as it came, if that differs: the pages that fail their checksums are dropped, and the decoder must
  // make sense of the gaps.
  if (ogg != given) {
    fuzz::asset(given, "input.ogg");
    play();
  }
  return 0;
}
