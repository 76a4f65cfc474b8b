#include "engine/audio/VorbisReader.h"

#include <ogg/ogg.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace engine {
namespace {

// The rates at which OpenAL Soft mixes. A file may claim any rate up to 2^31 - 1, and a piece of it would
// then take gigabytes.
constexpr long kLowestRate = 8000;
constexpr long kHighestRate = 192000;
// No one read takes more than this, whatever the file claims to hold: at the highest rate in stereo, 23
// million bytes, just under 22 MiB. The longest effect lasts under 5 s; music comes in small pieces.
constexpr double kLongestRead = 30;
// Samples are decoded into a buffer that doubles as it fills, from this many, so that it grows with what is
// there rather than with what the file claims.
constexpr std::size_t kGrowth = 1 << 16;

// Whether every page that the decoder will take, as it takes them, belongs to the one stream that the first
// begins. A chain could change the format on the way, and none of the game's sounds is one. The decoder's own
// count of streams compares only the first with the last, and a page of another stream laid among the others
// can leave it copying a negative length after a seek. This reads the file once, and puts it back at its
// start.
bool holdsOneStream(std::FILE* file) {
  constexpr long kChunk = 1 << 16;
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  ogg_page page;
  long pages = 0, serial = 0;
  bool one = true;
  while (one) {
    const int found = ogg_sync_pageout(&sync, &page);
    if (found > 0) {
      if (pages++ == 0) serial = ogg_page_serialno(&page);
      one = ogg_page_serialno(&page) == serial && (pages == 1 || !ogg_page_bos(&page));
    } else if (found == 0) {
      const std::size_t bytes = std::fread(ogg_sync_buffer(&sync, kChunk), 1, kChunk, file);
      if (bytes == 0) break;
      ogg_sync_wrote(&sync, static_cast<long>(bytes));
    }
  }
  ogg_sync_clear(&sync);
  return one && pages > 0 && std::fseek(file, 0, SEEK_SET) == 0;
}

// Interleaved signed 16-bit samples in the machine's order, as OpenAL takes them.
long decode(OggVorbis_File* file, void* into, std::size_t bytes) {
  constexpr int kSampleBytes = sizeof(std::int16_t);
  constexpr int kSigned = 1;
  return ov_read(file, static_cast<char*>(into), static_cast<int>(bytes),
                 std::endian::native == std::endian::big, kSampleBytes, kSigned, nullptr);
}

}  // namespace

std::unique_ptr<VorbisReader> VorbisReader::open(AssetFile source) {
  auto file = std::make_unique<OggVorbis_File>();
  // Once open, the decoder holds the file and closes it.
  if (!source || !holdsOneStream(source.get()) || ov_open(source.get(), file.get(), nullptr, 0) != 0)
    return nullptr;
  source.release();
  std::unique_ptr<VorbisReader> reader(new VorbisReader(std::move(file)));
  OggVorbis_File* decoder = reader->file_.get();
  const vorbis_info& format = *ov_info(decoder, -1);
  if (format.channels > 2 || format.rate < kLowestRate || format.rate > kHighestRate) return nullptr;
  // The decoder sets itself up from the headers at the first read, which is where a damaged one shows.
  std::array<std::int16_t, 2048> first;
  if (decode(decoder, first.data(), sizeof first) < 0 || ov_pcm_seek(decoder, 0) != 0) return nullptr;
  return reader;
}

VorbisReader::VorbisReader(std::unique_ptr<OggVorbis_File> file) : file_(std::move(file)) {}

VorbisReader::~VorbisReader() { ov_clear(file_.get()); }

int VorbisReader::channels() const { return ov_info(file_.get(), -1)->channels; }

int VorbisReader::rate() const { return static_cast<int>(ov_info(file_.get(), -1)->rate); }

double VorbisReader::seconds() const { return ov_time_total(file_.get(), -1); }

std::vector<std::int16_t> VorbisReader::read(double seconds, bool loop) {
  if (spent_) return {};
  const auto wanted =
      static_cast<std::size_t>(std::ceil((seconds > 0 ? std::min(seconds, kLongestRead) : 0) * rate())) *
      channels();
  std::vector<std::int16_t> samples;
  std::size_t filled = 0;
  bool justRewound = false;
  while (filled < wanted) {
    if (filled == samples.size()) samples.resize(std::min(wanted, filled + std::max(filled, kGrowth)));
    const long bytes = decode(file_.get(), &samples[filled], (samples.size() - filled) * sizeof samples[0]);
    if (bytes > 0) {
      filled += static_cast<std::size_t>(bytes) / sizeof samples[0];
      justRewound = false;
    } else if (bytes == OV_HOLE) {
      // A page was lost or damaged. The decoder has taken up again after it, so the rest of the sound is
      // still there; each hole uses up at least one page, so this ends with the file.
      continue;
    } else if (bytes == 0 && loop && !justRewound && ov_pcm_seek(file_.get(), 0) == 0) {
      justRewound = true;
    } else {
      spent_ = bytes < 0;
      break;
    }
  }
  samples.resize(filled);
  return samples;
}

}  // namespace engine
