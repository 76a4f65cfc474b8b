// Sound through OpenAL: effects are decoded once and cached, music is streamed. Both what was decoded and
// what could not be belong to the asset folder, and are read again once it is set again.

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/audio/SoundOutput.h"
#include "engine/audio/VorbisReader.h"
#include "engine/platform/Assets.h"
#include "engine/platform/MutedErrorStream.h"

namespace engine {
namespace {

constexpr std::size_t kMaxVoices = 32;
constexpr std::size_t kCacheBytes = 12 << 20;
// Two seconds of music lie ready, so that even a very slow frame leaves no gap. Small pieces keep the
// decoding that falls to any one step short.
constexpr int kStreamPieces = 40;
constexpr double kPieceSeconds = 0.05;

class Buffer {
 public:
  Buffer() { alGenBuffers(1, &name_); }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  ~Buffer() { alDeleteBuffers(1, &name_); }

  ALuint name() const { return name_; }
  std::size_t bytes() const { return bytes_; }

  // False when the reader had nothing more.
  bool fill(VorbisReader& reader, double seconds, bool loop) {
    const std::vector<std::int16_t> samples = reader.read(seconds, loop);
    if (samples.empty()) return false;
    bytes_ = samples.size() * sizeof samples[0];
    alBufferData(name_, reader.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(bytes_), reader.rate());
    return true;
  }

 private:
  ALuint name_ = 0;
  std::size_t bytes_ = 0;
};

// One sound that is playing or paused. It is silent once destroyed.
class Source {
 public:
  explicit Source(const SoundOutput::Request& request) : loop_(request.loop) {
    alGenSources(1, &name_);
    alSourcef(name_, AL_PITCH, request.pitch);
    setVolume(request.volume);
  }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;
  ~Source() { alDeleteSources(1, &name_); }

  void play(std::shared_ptr<Buffer> effect) {
    effect_ = std::move(effect);
    alSourcei(name_, AL_BUFFER, static_cast<ALint>(effect_->name()));
    alSourcei(name_, AL_LOOPING, loop_);
    alSourcePlay(name_);
  }

  void stream(std::unique_ptr<VorbisReader> music) {
    music_ = std::move(music);
    pieces_ = std::vector<Buffer>(kStreamPieces);
    for (int piece = 0; piece < kStreamPieces; ++piece) queuePiece();
    alSourcePlay(name_);
  }

  void refill() {
    if (!music_) return;
    // Asked first: a source that stops later would otherwise start again on pieces it has already played.
    const bool ranDry = property(AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = property(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint piece = 0;
      alSourceUnqueueBuffers(name_, 1, &piece);
      queuePiece();
    }
    if (ranDry && !paused_ && property(AL_BUFFERS_QUEUED) > 0) alSourcePlay(name_);
  }

  void setPaused(bool paused) {
    paused_ = paused;
    if (paused) {
      alSourcePause(name_);
    } else if (property(AL_SOURCE_STATE) == AL_PAUSED) {
      alSourcePlay(name_);
    }
  }

  void setVolume(float volume) { alSourcef(name_, AL_GAIN, volume); }
  bool alive() const { return music_ || property(AL_SOURCE_STATE) != AL_STOPPED; }
  bool endless() const { return loop_; }

 private:
  int property(ALenum which) const {
    ALint value = 0;
    alGetSourcei(name_, which, &value);
    return value;
  }

  // Pieces come back in the order they were queued, so the next in turn is always free.
  void queuePiece() {
    Buffer& piece = pieces_[nextPiece_++ % kStreamPieces];
    if (!music_ || !piece.fill(*music_, kPieceSeconds, loop_)) {
      music_.reset();
      return;
    }
    const ALuint name = piece.name();
    alSourceQueueBuffers(name_, 1, &name);
  }

  ALuint name_ = 0;
  bool loop_;
  bool paused_ = false;
  std::shared_ptr<Buffer> effect_;
  // Null again once all of it has been queued.
  std::unique_ptr<VorbisReader> music_;
  std::vector<Buffer> pieces_;
  std::size_t nextPiece_ = 0;
};

class OpenAlOutput : public SoundOutput {
 public:
  explicit OpenAlOutput(ALCcontext* context) : context_(context) { alcMakeContextCurrent(context); }

  ~OpenAlOutput() override {
    sources_.clear();
    effects_.clear();
    ALCdevice* device = alcGetContextsDevice(context_);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device);
  }

  void start(Voice voice, const Request& request) override {
    followAssetFolder();
    if (request.music) {
      if (auto music = openSound(request.file)) addSource(voice, request).stream(std::move(music));
    } else if (auto buffer = effect(request.file)) {
      addSource(voice, request).play(std::move(buffer));
    }
  }

  void stop(Voice voice) override { sources_.erase(voice); }

  void setPaused(Voice voice, bool paused) override {
    if (sources_.contains(voice)) sources_.at(voice).setPaused(paused);
  }

  void setVolume(Voice voice, float volume) override {
    if (sources_.contains(voice)) sources_.at(voice).setVolume(volume);
  }

  bool alive(Voice voice) const override { return sources_.contains(voice) && sources_.at(voice).alive(); }

  void preload(const std::string& file) override {
    followAssetFolder();
    effect(file);
  }

  void update() override {
    for (auto& [voice, source] : sources_) source.refill();
    dropEnded();
  }

 private:
  void dropEnded() {
    std::erase_if(sources_, [](const auto& entry) { return !entry.second.alive(); });
  }

  // When all voices are taken, the oldest one that would end anyway gives way; failing that, the newest loop.
  Source& addSource(Voice voice, const Request& request) {
    dropEnded();
    if (sources_.size() >= kMaxVoices) {
      const auto finite =
          std::ranges::find_if(sources_, [](const auto& entry) { return !entry.second.endless(); });
      sources_.erase(finite != sources_.end() ? finite : std::prev(sources_.end()));
    }
    return sources_.try_emplace(voice, request).first->second;
  }

  void followAssetFolder() {
    if (const unsigned changes = assetFolderChanges(); changes != folderChanges_) {
      folderChanges_ = changes;
      effects_.clear();
      unreadable_.clear();
    }
  }

  // Null, and reported, for a file that cannot be opened or decoded.
  std::unique_ptr<VorbisReader> openSound(const std::string& file) {
    if (!unreadable_.contains(file)) {
      AssetFile asset = openAsset(file);
      const bool found = asset != nullptr;
      if (auto reader = VorbisReader::open(std::move(asset))) return reader;
      if (found) unreadable_.insert(file);
    }
    reportMissing(file);
    return nullptr;
  }

  // Null, and reported, for a file that cannot be decoded or holds no sound.
  std::shared_ptr<Buffer> effect(const std::string& file) {
    if (const auto cached = effects_.find(file); cached != effects_.end()) return cached->second;
    const auto reader = openSound(file);
    if (!reader) return nullptr;
    auto buffer = std::make_shared<Buffer>();
    if (!buffer->fill(*reader, reader->seconds(), false)) {
      unreadable_.insert(file);
      reportMissing(file);
      return nullptr;
    }
    trimCache();
    return effects_[file] = buffer;
  }

  // Hundreds of spoken lines would otherwise pile up over a long play. What is still playing stays.
  void trimCache() {
    std::size_t bytes = 0;
    for (const auto& [file, buffer] : effects_) bytes += buffer->bytes();
    if (bytes < kCacheBytes) return;
    std::erase_if(effects_, [](const auto& entry) { return entry.second.use_count() == 1; });
  }

  ALCcontext* context_;
  std::map<std::string, std::shared_ptr<Buffer>> effects_;
  // Files of the folder that opened but could not be decoded, or held no sound. The decoder may lose a little
  // memory on a damaged file each time it tries one, and a child may tap the same button for ever; such a
  // file is silence until the folder is set again. Every name here was asked for and found in the folder, so
  // there are never more of them than it holds.
  std::set<std::string> unreadable_;
  unsigned folderChanges_ = assetFolderChanges();
  // Oldest first, since voices count up.
  std::map<Voice, Source> sources_;
};

}  // namespace

std::unique_ptr<SoundOutput> openSoundDevice() {
  const MutedErrorStream muted;
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  // The sounds are mixed already: no filtering for headphones.
  constexpr std::array<ALCint, 3> kAttributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
  if (ALCcontext* context = alcCreateContext(device, kAttributes.data())) {
    return std::make_unique<OpenAlOutput>(context);
  }
  alcCloseDevice(device);
  return nullptr;
}

}  // namespace engine
