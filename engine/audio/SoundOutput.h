// Where sound goes: a real device, or a recorder in tests. Audio decides what plays; this only plays it.
#pragma once

#include <memory>
#include <string>

namespace engine {

class SoundOutput {
 public:
  // Never reused, never 0. Every call accepts a voice that has ended.
  using Voice = unsigned;

  struct Request {
    // The asset's bare file name; it exists.
    std::string file;
    // Music is streamed, effects are cached.
    bool music = false;
    bool loop = false;
    float volume = 1;
    // 2 is an octave higher.
    float pitch = 1;
  };

  virtual ~SoundOutput() = default;
  virtual void start(Voice voice, const Request& request) = 0;
  virtual void stop(Voice voice) = 0;
  virtual void setPaused(Voice voice, bool paused) = 0;
  virtual void setVolume(Voice voice, float volume) = 0;
  // True while playing or paused.
  virtual bool alive(Voice voice) const = 0;
  virtual void preload(const std::string& /*file*/) {}
  // Called once a step.
  virtual void update() {}
};

// The default device through OpenAL, or null when there is none.
std::unique_ptr<SoundOutput> openSoundDevice();

}  // namespace engine
