/*
 * Gives each sound that starts a voice number of its own and steers it through the output by that
 * number. One voice is kept for the music and a list for the effects, so that pausing, stopping
 * and volume reach the right group. update() must keep being called, as it drops the effects that
 * have ended.
 */
#include "engine/audio/Audio.h"

#include <utility>

#include "engine/platform/Assets.h"

namespace engine {
namespace {

// Takes the place of a null output, so no method has to check for one. Nothing is ever alive here,
// so update() forgets its effects at once.
class Silence : public SoundOutput {
  void start(Voice, const Request&) override {}
  void stop(Voice) override {}
  void setPaused(Voice, bool) override {}
  void setVolume(Voice, float) override {}
  bool alive(Voice) const override { return false; }
};

}  // namespace

Audio::Audio(std::unique_ptr<SoundOutput> output)
    : output_(output ? std::move(output) : std::make_unique<Silence>()) {}

SoundOutput::Voice Audio::start(const SoundOutput::Request& request) {
  if (!requireAsset(request.file)) return 0;
  output_->start(++lastVoice_, request);
  return lastVoice_;
}

void Audio::playMusic(const std::string& file) {
  // Comes first, so the old music ends even when the new file is missing.
  stopMusic();
  music_ = start({.file = file, .music = true, .loop = true, .volume = musicVolume_});
}

void Audio::stopMusic() {
  if (music_) output_->stop(std::exchange(music_, 0));
}

void Audio::pauseMusic() {
  if (music_) output_->setPaused(music_, true);
}

void Audio::resumeMusic() {
  if (music_) output_->setPaused(music_, false);
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = volume;
  if (music_) output_->setVolume(music_, volume);
}

EffectId Audio::playEffect(const std::string& file, EffectOptions options) {
  const auto voice =
      start({.file = file, .loop = options.loop, .volume = effectsVolume_, .pitch = options.pitch});
  if (voice) effects_.push_back(voice);
  return EffectId{voice};
}

void Audio::preloadEffect(const std::string& file) {
  if (requireAsset(file)) output_->preload(file);
}

void Audio::stopEffect(EffectId id) {
  const auto voice = static_cast<SoundOutput::Voice>(id);
  // An id that is stale, None or the music's voice is not in the list and goes no further.
  if (std::erase(effects_, voice) > 0) output_->stop(voice);
}

void Audio::stopAllEffects() {
  for (const auto voice : std::exchange(effects_, {})) output_->stop(voice);
}

void Audio::pauseAllEffects() {
  for (const auto voice : effects_) output_->setPaused(voice, true);
}

void Audio::resumeAllEffects() {
  for (const auto voice : effects_) output_->setPaused(voice, false);
}

void Audio::setEffectsVolume(float volume) {
  effectsVolume_ = volume;
  for (const auto voice : effects_) output_->setVolume(voice, volume);
}

void Audio::update() {
  output_->update();
  // After the output's own update, so that effects it has just found ended are dropped in the same
  // step.
  std::erase_if(effects_, [this](auto voice) { return !output_->alive(voice); });
}

}  // namespace engine
