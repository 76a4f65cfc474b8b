// Particle description files. The asset folder is kept empty, so the picture that a file names must open
// nothing: a name that opened a file reached out of the folder. What a file that is read asks for must also
// stay far within what a frame and an effect could bear: no more than ten windows covered at once by its
// particles at their largest as they are drawn, and none that lives a minute.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/platform/Assets.h"
#include "engine/scene/ParticleDescription.h"
#include "fuzz/Input.h"

namespace {

constexpr double kMostWindows = 10;
constexpr double kLongestLife = 60;

double farthest(engine::ParticleDescription::Varied varied) {
  return std::abs(double{varied.value}) + std::abs(double{varied.spread});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::setAssetFolder(fuzz::freshFolder());
  const auto description = engine::ParticleDescription::parse(fuzz::text(data, size));
  if (!description) return 0;
  if (engine::openAsset(description->picture)) std::abort();
  // A file without an end size keeps the start size, and its end size's spread goes unused.
  const double largest =
      std::max(farthest(description->startSize), description->keepsSize ? 0 : farthest(description->endSize));
  const double covered = description->capacity * largest * largest;
  const double window = double{engine::kWindowSize.width} * engine::kWindowSize.height;
  if (!(covered <= kMostWindows * window) || !(farthest(description->life) < kLongestLife)) std::abort();
  return 0;
}
