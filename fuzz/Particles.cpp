// Particle description files.
#include "engine/scene/ParticleDescription.h"
#include "fuzz/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::ParticleDescription::parse(fuzz::text(data, size));
  return 0;
}
