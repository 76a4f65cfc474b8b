#include "engine/scene/ParticleDescription.h"

#include <algorithm>
#include <charconv>

#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

// Over ten times what the busiest effect of the game needs; beyond that a file could only freeze the game.
constexpr double kMostParticles = 2000;
// As many as fill the largest emitter in one step.
constexpr double kMostBirthsASecond = kMostParticles * 60;

// In 0 to `most`; what is less, or no number, is 0.
double bounded(double value, double most) { return value > 0 ? std::min(value, most) : 0; }

Colour parseColour(const std::string& text) {
  unsigned rgb = 0xffffff;
  if (text.starts_with('#')) std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb)};
}

}  // namespace

std::optional<ParticleDescription> ParticleDescription::parse(const std::string& text) {
  const PropertyList file = PropertyList::parse(text);
  if (file.empty()) return std::nullopt;
  ParticleDescription read;
  const auto number = [&](const std::string& key, double fallback = 0) {
    return static_cast<float>(file[key].number(fallback));
  };
  const auto varied = [&](const std::string& key, double fallback = 0) {
    return Varied{number(key, fallback), number(key + "Spread")};
  };

  read.picture = file["picture"].text();
  read.capacity = static_cast<int>(bounded(file["capacity"].number(100), kMostParticles));
  read.life = varied("life", 1);
  const double filling = read.capacity / std::max(read.life.value, 0.01f);
  read.rate = static_cast<float>(bounded(file["rate"].number(filling), kMostBirthsASecond));
  read.duration = file["duration"].number(-1);
  read.angle = varied("angle", 90);
  read.speed = varied("speed");
  read.gravity = {number("gravityX"), number("gravityY")};
  read.area = {number("areaX"), number("areaY")};
  read.startSize = varied("startSize", 32);
  read.endSize = varied("endSize");
  read.keepsSize = file["endSize"].empty();
  read.rotation = varied("rotation");
  read.spin = varied("spin");
  for (const auto& colour : file["colours"].items()) read.colours.push_back(parseColour(colour.text()));
  if (read.colours.empty()) read.colours = {kWhite};
  read.startOpacity = static_cast<float>(bounded(file["startOpacity"].number(1), 1));
  read.endOpacity = static_cast<float>(bounded(file["endOpacity"].number(read.startOpacity), 1));
  read.fadeFrom = number("fadeFrom");
  read.additive = file["additive"].flag();
  return read;
}

}  // namespace engine
