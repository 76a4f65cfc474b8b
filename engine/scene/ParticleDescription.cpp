#include "engine/scene/ParticleDescription.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

// Over ten times what the busiest effect of the game needs; beyond that a file could only freeze the game.
constexpr double kMostParticles = 2000;
// As many as fill the largest emitter in one step.
constexpr double kMostBirthsASecond = kMostParticles * 60;
// Over twice the largest particle of the game, smoke that grows to 220 points, and half the window's width.
constexpr float kLargestSize = 512;
// Nearly four times the longest life of the game's particles, bubbles of up to 5.5 s. A particle that lived
// far longer would keep its effect from ever finishing.
constexpr float kLongestLife = 20;
// Five times what the busiest effect of the game covers: 170 stars of up to 60 points. Each particle is
// blended over what lies under it, so this and not their number sets what a frame costs.
constexpr double kMostCoverage = 4.0 * kWindowSize.width * kWindowSize.height;

// In 0 to `most`; what is less, or no number, is 0.
double bounded(double value, double most) { return value > 0 ? std::min(value, most) : 0; }

// The farthest from 0 that a varied value may come: infinite if it is no number.
float reach(ParticleDescription::Varied varied) {
  const float farthest = std::abs(varied.value) + std::abs(varied.spread);
  return std::isnan(farthest) ? INFINITY : farthest;
}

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
  const bool sized = reach(read.startSize) <= kLargestSize && reach(read.endSize) <= kLargestSize;
  if (!sized || reach(read.life) > kLongestLife || !read.fits(1)) return std::nullopt;
  return read;
}

bool ParticleDescription::fits(float aspect) const {
  const double largest = std::max(reach(startSize), keepsSize ? 0 : reach(endSize));
  return capacity * largest * largest * std::max(aspect, 1.0f) <= kMostCoverage;
}

}  // namespace engine
