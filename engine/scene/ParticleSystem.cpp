/*
 * Emits particles from a moving node and draws them. Each update ages the particles, drops those
 * whose life is over, and then lets emit add the births due for the step. Nothing else about a
 * particle is stored as it changes: draw works out place, turn, width and opacity from its age.
 * The private State holds the description, the particles and the progress of the emission.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <random>

#include "engine/platform/ParsedAsset.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleDescription.h"

namespace engine {
namespace {

// An emitter that moves further in one step was put somewhere else, and leaves no trail on the way.
constexpr float kLongestStride = 60;
// Keeps rounding from costing a burst its last particle.
constexpr double kBirthTolerance = 1e-4;

// Only the age changes; the rest of a particle's looks follow from it.
struct Particle {
  // Where the emitter was, in its parent's space.
  Point origin;
  // Offset and velocity are in the emitter's own space, so its scale and rotation apply to them.
  Point offset;
  Point velocity;
  float age;
  float life;
  float startSize;
  float endSize;
  float rotation;
  float spin;
  Colour colour;
};

Colour tinted(Colour colour, Colour tint) {
  // A channel of 255 leaves the other as it is; 200 with 128 gives 100, rounded down.
  const auto mix = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
  return {mix(colour.r, tint.r), mix(colour.g, tint.g), mix(colour.b, tint.b)};
}

}  // namespace

struct ParticleSystem::State {
  std::string file;
  std::shared_ptr<const ParticleDescription> description;
  std::shared_ptr<const Picture> picture;
  std::vector<Particle> particles;
  // Apart from the game's random numbers, so that decoration never changes the play.
  std::minstd_rand random;
  // Empty until the first emission, which is how update and emit know to vary the random numbers.
  std::optional<Point> lastPlace;
  double emittedSeconds = 0;
  // The fraction of a birth left over from earlier steps. At 0.4 a step it goes 0.4, 0.8, 1.2, and
  // the third step bears one particle and keeps 0.2.
  double birthsOwed = 0;
  bool emitting = true;

  float vary(ParticleDescription::Varied varied) {
    // A value of 10 with a spread of 3 gives 7 to 13.
    return varied.value + varied.spread * std::uniform_real_distribution<float>(-1, 1)(random);
  }

  // The life is at least one step, so draw can divide by it. The colour pick needs a list that is
  // not empty, which parse ensures by falling back to white.
  Particle bear(Point origin, float age) {
    const ParticleDescription& kind = *description;
    const float angle = toRadians(vary(kind.angle));
    const float startSize = std::max(vary(kind.startSize), 0.0f);
    return {.origin = origin,
            .offset = {vary({0, kind.area.x}), vary({0, kind.area.y})},
            .velocity = Point{std::cos(angle), std::sin(angle)} * vary(kind.speed),
            .age = age,
            .life = std::max(vary(kind.life), static_cast<float>(kStepSeconds)),
            .startSize = startSize,
            .endSize = kind.keepsSize ? startSize : std::max(vary(kind.endSize), 0.0f),
            .rotation = vary(kind.rotation),
            .spin = vary(kind.spin),
            .colour = kind.colours[random() % kind.colours.size()]};
  }

  // A step's births are spread over its time and along the emitter's way to `place`.
  void emit(Point place) {
    // Bursts in different places should not look alike.
    if (!lastPlace) random.seed(random() + std::hash<float>{}(place.x * kWindowSize.height + place.y));
    const Point from = lastPlace && distance(*lastPlace, place) <= kLongestStride ? *lastPlace : place;
    lastPlace = place;

    double seconds = kStepSeconds;
    if (description->duration >= 0 && emittedSeconds + seconds >= description->duration) {
      // The last step counts only for the time that remains, so the births add up to duration
      // times rate: 0.5 s at 40 a second gives 20.
      seconds = description->duration - emittedSeconds;
      emitting = false;
    }
    emittedSeconds += seconds;
    birthsOwed += seconds * description->rate;
    const int due = static_cast<int>(birthsOwed + kBirthTolerance);
    birthsOwed -= due;

    // Births beyond the capacity are lost, not put off, since they have already been taken from
    // what is owed.
    const int births = std::min(due, description->capacity - static_cast<int>(particles.size()));
    for (int birth = 1; birth <= births; ++birth) {
      // Three births on the way from x 100 to 130 fall at 110, 120 and 130. The first is the
      // oldest, by two thirds of the step, and the last has age 0.
      const float along = static_cast<float>(birth) / static_cast<float>(births);
      particles.push_back(bear(lerp(from, place, along), (1 - along) * static_cast<float>(seconds)));
    }
  }

  float opacityAt(float lived) const {
    const ParticleDescription& kind = *description;
    // Also keeps a `fadeFrom` of 1 from dividing by zero, as a living particle has lived less than
    // 1. Fading from 1 to 0 after 0.5, it is at 0.5 when 0.75 has passed.
    if (lived <= kind.fadeFrom) return kind.startOpacity;
    return std::lerp(kind.startOpacity, kind.endOpacity, (lived - kind.fadeFrom) / (1 - kind.fadeFrom));
  }
};

ParticleSystem::ParticleSystem(const std::string& descriptionFile) : state_(std::make_unique<State>()) {
  state_->file = descriptionFile;
  state_->description = parsedAsset<ParticleDescription>(descriptionFile);
  if (!state_->description->picture.empty()) state_->picture = Picture::load(state_->description->picture);
  // A tall picture makes each particle cover more.
  if (const Size shape = state_->picture ? state_->picture->size() : Size{};
      shape.width > 0 && !state_->description->fits(shape.height / shape.width)) {
    reportMissing(descriptionFile);
    // A default description has capacity 0 and duration 0, so the first update ends the emission
    // without a birth and the system counts as finished.
    state_->description = std::make_shared<ParticleDescription>();
    state_->picture = nullptr;
  }
  setUpdating(true);
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::stopEmitting() { state_->emitting = false; }

bool ParticleSystem::finished() const { return !state_->emitting && state_->particles.empty(); }

void ParticleSystem::update() {
  // Ageing comes before the births, so new particles keep the age that emit gave them, and the
  // dead make room for them.
  for (Particle& particle : state_->particles) particle.age += static_cast<float>(kStepSeconds);
  std::erase_if(state_->particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (state_->emitting && !state_->lastPlace && parent()) {
    // Emitters that start together at one place should not hide one another.
    const auto& siblings = parent()->children();
    // Every generator starts from the same default seed; the third child skips two numbers and so
    // gets a different sequence.
    state_->random.discard(std::ranges::find(siblings, shared_from_this()) - siblings.begin());
  }
  if (state_->emitting) state_->emit(position());
  if (removeWhenFinished_ && finished()) removeFromParent();
}

void ParticleSystem::draw(DrawList& list, const Transform& toScreen) {
  const ParticleDescription& kind = *state_->description;
  const Picture* picture = state_->picture.get();
  const Size shape = picture ? picture->size() : Size{1, 1};
  // The height is found by dividing by this width.
  if (shape.width <= 0) return;
  const Transform fromParent = toParent().inverse();

  for (const Particle& particle : state_->particles) {
    const float age = particle.age;
    const float lived = age / particle.life;
    // The birthplace is brought into the emitter's present space, and `toScreen` takes it back
    // out, so it stays put while the emitter moves. With velocity (10, 0), gravity (0, -20) and
    // age 2, the particle has travelled (20, -40).
    const Point place = fromParent.apply(particle.origin) + particle.offset + particle.velocity * age +
                        kind.gravity * (age * age / 2);
    const float turn = toRadians(particle.rotation + particle.spin * age);
    const float cosine = std::cos(turn);
    const float sine = std::sin(turn);
    const float width = std::lerp(particle.startSize, particle.endSize, lived);
    const Paint paint{picture, tinted(particle.colour, colour()),
                      static_cast<int>(std::lround(state_->opacityAt(lived) * opacity())), kind.additive};
    // The height follows the picture's shape: a width of 32 with a picture of 64 by 128 gives 64.
    list.addQuad(paint, toScreen * Transform{cosine, -sine, sine, cosine, place.x, place.y},
                 Rect::around({}, {width, width * shape.height / shape.width}));
  }
}

Appearance ParticleSystem::appearance() const {
  if (state_->particles.empty()) return {};
  return {.picture = state_->file};
}

}  // namespace engine
