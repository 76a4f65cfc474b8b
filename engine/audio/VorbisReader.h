// Decodes one Ogg Vorbis file into interleaved 16-bit samples, a piece at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/Assets.h"

struct OggVorbis_File;

namespace engine {

class VorbisReader {
 public:
  // Null unless the file is one stream of mono or stereo Ogg Vorbis at 8 to 192 kHz that can be decoded.
  static std::unique_ptr<VorbisReader> open(AssetFile file);
  ~VorbisReader();

  int channels() const;
  int rate() const;
  // As the file claims, which may be far from what it holds.
  double seconds() const;
  // The next so many seconds, up to half a minute; less at the end, unless `loop` carries on from the start.
  // What a lost or damaged page held is left out; after any other fault of the file, nothing more comes.
  std::vector<std::int16_t> read(double seconds, bool loop);

 private:
  explicit VorbisReader(std::unique_ptr<OggVorbis_File> file);

  std::unique_ptr<OggVorbis_File> file_;
  // After an error the decoder may be left with half of what it made of the file, and must not go on.
  bool spent_ = false;
};

}  // namespace engine
