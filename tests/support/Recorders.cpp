/*
 * Keeps a SoundRecord up to date in place of playing anything: `started` grows with each start,
 * while `playing` holds the voices still alive.
 */
#include "tests/support/Recorders.h"

namespace marrowpine::testing {
namespace {

constexpr int kEffectSteps = 120;

class SoundRecorder : public engine::SoundOutput {
 public:
  explicit SoundRecorder(SoundRecord& record) : record_(record) {}

  void start(Voice voice, const Request& request) override {
    record_.started.push_back({request.file, request.pitch, request.volume});
    record_.playing[voice] = {request};
  }
  void stop(Voice voice) override { record_.playing.erase(voice); }
  void setPaused(Voice voice, bool paused) override {
    // Without this check, operator[] would add an entry and bring an ended voice back to life.
    if (alive(voice)) record_.playing[voice].paused = paused;
  }
  void setVolume(Voice voice, float volume) override {
    if (alive(voice)) record_.playing[voice].request.volume = volume;
  }
  bool alive(Voice voice) const override { return record_.playing.contains(voice); }
  void update() override {
    // The bool adds 1 or 0: paused and looping voices do not age, and an effect leaves at its
    // 120th unpaused update.
    for (auto& [voice, playing] : record_.playing) playing.steps += !playing.paused && !playing.request.loop;
    std::erase_if(record_.playing, [](const auto& entry) { return entry.second.steps >= kEffectSteps; });
  }

 private:
  SoundRecord& record_;
};

}  // namespace

std::unique_ptr<engine::SoundOutput> recordInto(SoundRecord& record) {
  return std::make_unique<SoundRecorder>(record);
}

}  // namespace marrowpine::testing
