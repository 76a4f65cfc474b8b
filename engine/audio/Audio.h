// The game's music and sound effects, by file name. Effects outlive scenes. A missing file is silence.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundOutput.h"

namespace engine {

// Names one playing effect. A stale one is harmless.
enum class EffectId : unsigned { None };

struct EffectOptions {
  bool loop = false;
  float pitch = 1;
};

class Audio {
 public:
  // Silent when `output` is null.
  explicit Audio(std::unique_ptr<SoundOutput> output);

  // Loops, in place of any music before it.
  void playMusic(const std::string& file);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  // 0 to 1; volumes apply at once.
  void setMusicVolume(float volume);

  EffectId playEffect(const std::string& file, EffectOptions options = {});
  void preloadEffect(const std::string& file);
  void stopEffect(EffectId id);
  void stopAllEffects();
  // Holds only the effects that are playing now.
  void pauseAllEffects();
  void resumeAllEffects();
  void setEffectsVolume(float volume);

  // Called once a step.
  void update();

 private:
  // 0 when nothing was started.
  SoundOutput::Voice start(const SoundOutput::Request& request);

  std::unique_ptr<SoundOutput> output_;
  std::vector<SoundOutput::Voice> effects_;
  SoundOutput::Voice music_ = 0;
  SoundOutput::Voice lastVoice_ = 0;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

}  // namespace engine
