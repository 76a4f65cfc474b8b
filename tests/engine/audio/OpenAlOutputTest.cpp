// Plays test tones through the real OpenAL Soft into its wave writer, and listens to the file.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/audio/SoundOutput.h"
#include "engine/audio/VorbisReader.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"
#include "formats/OggPages.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

// Frames per second of the recording. It has to match the frequency written to openal.conf, or the
// measured times and pitches are off.
constexpr double kRate = 44100;
// Samples weaker than this count as silence, also those of a tone close to its zero crossings.
constexpr int kAudible = 300;

// From the first audible sample to the last.
struct Heard {
  double seconds = 0;
  double hertz = 0;
  double peak = 0;
  double longestGap = 0;
};

// Walks the recording once and skips the quiet samples. A wave changes sign twice a period, so 352
// crossings in 0.4 seconds make 352 / 0.4 / 2 = 440 hertz. For a recording with nothing audible
// everything stays 0.
Heard analyse(const std::string& wave) {
  Heard heard;
  long first = -1, last = -1, crossings = 0;
  bool above = false;
  // The samples follow the four letters of the chunk's name and the four bytes of its length.
  const std::size_t start = wave.find("data") + 8;
  // A frame is four bytes, two channels of 16 bits, of which only the left is listened to.
  for (long frame = 0; start + 4 * frame + 4 <= wave.size(); ++frame) {
    std::int16_t left = 0;
    std::memcpy(&left, &wave[start + 4 * frame], sizeof left);
    if (std::abs(left) < kAudible) continue;
    if (first < 0) first = last = frame;
    heard.longestGap = std::max(heard.longestGap, (frame - last) / kRate);
    last = frame;
    heard.peak = std::max<double>(heard.peak, left);
    // The exchange stores the new sign and hands back the old one, so a change adds one.
    crossings += std::exchange(above, left > 0) != (left > 0);
  }
  heard.seconds = (last - first) / kRate;
  heard.hertz = crossings > 0 ? crossings / heard.seconds / 2 : 0;
  return heard;
}

using formats::stampPage;

// Writes the little-endian number into a page, and mends its checksum.
void rewrite(std::string& ogg, std::size_t page, std::size_t offset, std::uint64_t value, int bytes) {
  for (int at = 0; at < bytes; ++at) ogg[page + offset + at] = static_cast<char>(value >> (8 * at));
  stampPage(ogg, page);
}

// The identification header fills the first page; its rate lies 12 bytes into the packet.
constexpr std::size_t kRateOffset = 27 + 1 + 12;

using marrowpine::testing::Names;

class OpenAlOutputTest : public ::testing::Test {
 protected:
  // OpenAL reads its configuration once in a process.
  static const std::string& folder() {
    static const marrowpine::testing::TemporaryFolder kFolder;
    return kFolder.path();
  }

  void SetUp() override {
    // The stream is a temporary and closes at the end of the statement, so the configuration is
    // complete on disk before the device is opened below.
    std::ofstream(folder() + "/openal.conf")
        << "frequency=44100\nchannels=stereo\nsample-type=int16\n[wave]\nfile=" << folder() << "/out.wav\n";
    setenv("ALSOFT_CONF", (folder() + "/openal.conf").c_str(), true);
    setenv("ALSOFT_DRIVERS", "wave", true);
    makeSound("tone.ogg", "-r 22050 -c 1", "0.4 sine 440 vol 0.5");
    makeSound("tune.ogg", "-r 44100 -c 2", "0.73 sine 300 vol 0.5");
    makeSound("tenth.ogg", "-r 22050 -c 1", "0.1 sine 440 vol 0");
    setAssetFolder(folder());
    output = openSoundDevice();
    ASSERT_TRUE(output);
  }

  static std::string contents(const std::string& file) {
    return (std::ostringstream() << std::ifstream(folder() + "/" + file).rdbuf()).str();
  }

  // The assertion returns from this helper alone: when sox fails, the test is marked as failed but
  // its caller goes on.
  static void makeSound(const char* name, const char* layout, const char* recipe) {
    ASSERT_EQ(std::system(format("sox -n %s '%s/%s' synth %s", layout, folder(), name, recipe).c_str()), 0);
  }

  // Polls until the voice has ended, so a looping voice must not be waited for. Without updating
  // it stands in for a game that is stuck in one long frame, while the device plays on.
  void waitFor(SoundOutput::Voice voice, bool updating = true) {
    while (output->alive(voice)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (updating) output->update();
    }
  }

  // At least so long by the device's clock, which falls behind the machine's under load.
  void waitTenths(int count, bool updating = true) {
    for (int tenth = 0; tenth < count; ++tenth) {
      // The silent sound serves as a clock. Its voices count up from 1001, clear of the numbers
      // the tests give their own.
      output->start(++clockVoice, {.file = "tenth.ogg"});
      waitFor(clockVoice, updating);
    }
  }

  // Ends the recording and begins another.
  Heard listen() {
    // The extra tenth lets the tail of the last sound reach the file. Closing the device then
    // completes the recording, which has to be read before the next device begins the same file
    // anew. Voices still playing end here.
    waitTenths(1);
    output.reset();
    const Heard heard = analyse(contents("out.wav"));
    output = openSoundDevice();
    return heard;
  }

  std::unique_ptr<SoundOutput> output;
  SoundOutput::Voice clockVoice = 1000;
};

TEST_F(OpenAlOutputTest, AnEffectSoundsOnceAtItsPitchAndVolume) {
  output->start(1, {.file = "tone.ogg"});
  waitFor(1);
  const Heard plain = listen();
  EXPECT_NEAR(plain.seconds, 0.4, 0.02);
  EXPECT_NEAR(plain.hertz, 440, 10);
  EXPECT_GT(plain.peak, 6000);

  output->start(2, {.file = "tone.ogg", .volume = 0.3, .pitch = 2});
  waitFor(2);
  const Heard altered = listen();
  // Double pitch halves the 0.4 seconds and doubles the 440 hertz.
  EXPECT_NEAR(altered.seconds, 0.2, 0.02);
  EXPECT_NEAR(altered.hertz, 880, 20);
  EXPECT_NEAR(altered.peak / plain.peak, 0.3, 0.03);
}

TEST_F(OpenAlOutputTest, ALoopGoesOnUntilPausedOrSilenced) {
  output->start(1, {.file = "tone.ogg", .loop = true});
  waitTenths(9);
  output->setPaused(1, true);
  waitTenths(2);
  EXPECT_TRUE(output->alive(1));
  output->setPaused(1, false);
  waitTenths(1);
  output->setVolume(1, 0);
  // Four tenths at volume 0 give the gap looked for below; the pause of two tenths before it is
  // too short to pass for it.
  waitTenths(4);
  output->setVolume(1, 1);
  waitTenths(1);
  EXPECT_GT(listen().longestGap, 0.35) << "the silenced stretch";

  output->start(2, {.file = "tone.ogg", .loop = true});
  waitTenths(1);
  output->setPaused(2, true);
  waitTenths(3);
  output->setPaused(2, false);
  waitTenths(1);
  output->stop(2);
  // The voice must be gone at once, with no update in between.
  EXPECT_FALSE(output->alive(2));
  EXPECT_GT(listen().longestGap, 0.25) << "the pause";
}

TEST_F(OpenAlOutputTest, MusicLoopsWithoutAGapThroughASlowFrame) {
  output->start(1, {.file = "tune.ogg", .music = true, .loop = true});
  // Half a second without an update has to be bridged by music already queued. The 2.5 seconds in
  // all take the 0.73 second tune round more than three times, so a gap at the seam would show.
  waitTenths(5, false);
  waitTenths(20);
  const Heard heard = listen();
  EXPECT_GT(heard.seconds, 2.5);
  EXPECT_NEAR(heard.hertz, 300, 5);
  EXPECT_LT(heard.longestGap, 0.002);
}

TEST_F(OpenAlOutputTest, MusicThatRanDryStartsAgain) {
  output->start(1, {.file = "tune.ogg", .music = true, .loop = true});
  // 2.2 seconds without an update are more than the queue holds, so the music falls silent; the
  // updates that follow have to bring it back. What sounded before and after the gap must still
  // add up to over 2.1 seconds.
  waitTenths(22, false);
  waitTenths(2);
  const Heard heard = listen();
  EXPECT_GT(heard.longestGap, 0.1);
  EXPECT_GT(heard.seconds - heard.longestGap, 2.1);
}

TEST_F(OpenAlOutputTest, AFloodOfEffectsSparesTheLoopsAndTheNewest) {
  constexpr SoundOutput::Voice kLast = 400;
  output->start(1, {.file = "tune.ogg", .music = true, .loop = true});
  output->start(2, {.file = "tone.ogg", .loop = true});
  // At a hundredth of its pitch the 0.4 second tone lasts 40 seconds, so no effect ends by itself
  // during the test: voice 3 can only be missing because a later one took its place.
  for (SoundOutput::Voice voice = 3; voice <= kLast; ++voice)
    output->start(voice, {.file = "tone.ogg", .pitch = 0.01});
  EXPECT_TRUE(output->alive(1) && output->alive(2) && output->alive(kLast));
  EXPECT_FALSE(output->alive(3));
}

TEST_F(OpenAlOutputTest, AFileThatIsNoSoundOrClaimsARateOutOfReachOrCannotBeDecodedIsSilence) {
  const std::string tone = contents("tone.ogg");
  for (const std::uint32_t rate : {2147483647u, 192001u, 7999u, 1u}) {
    std::string claim = tone;
    // Only the claimed rate differs from the good tone and the checksum is mended, so the rate
    // alone can be the ground for refusing the file.
    rewrite(claim, 0, kRateOffset, rate, 4);
    std::ofstream(folder() + "/rate " + std::to_string(rate) + ".ogg") << claim;
  }
  // Every entry of the setup header's first codebook one bit long: a code that no decoder can be built from.
  std::string codes = tone;
  // Seven bytes of packet type and name, one for the count of codebooks and eight for the first
  // one's sync pattern, dimensions and entries come before the lengths.
  const std::size_t lengths = codes.find("\x05vorbis") + 7 + 1 + 8;
  // A length is stored less one, so zero bits stand for a length of one.
  std::fill_n(&codes[lengths], 5, '\0');
  // Searching backwards from the changed bytes finds the start of the page that holds them, which
  // is where the checksum is mended.
  stampPage(codes, codes.rfind("OggS", lengths));
  std::ofstream(folder() + "/codes.ogg") << codes;

  Names missing;
  setMissingListener([&](const std::string& file) { missing.push_back(file); });
  const Names files = {"openal.conf",   "rate 2147483647.ogg", "rate 192001.ogg",
                       "rate 7999.ogg", "rate 1.ogg",          "codes.ogg"};
  SoundOutput::Voice voice = 0;
  for (const std::string& file : files) {
    // Voices go in pairs, the odd number as an effect and the even one as looping music. Pausing
    // or resuming one that never began must do no harm.
    output->start(++voice, {.file = file});
    output->start(++voice, {.file = file, .music = true, .loop = true});
    output->setPaused(voice - 1, false);
    EXPECT_FALSE(output->alive(voice - 1) || output->alive(voice)) << file;
  }
  // The listener refers to a local list, so it is taken away before that list goes out of scope.
  setMissingListener({});
  EXPECT_EQ(listen().peak, 0);
  Names twice;
  for (const std::string& file : files) twice.insert(twice.end(), {file, file});
  EXPECT_EQ(missing, twice);
}

TEST_F(OpenAlOutputTest, ASoundThatCouldNotBeReadIsSilenceUntilTheFolderIsSetAgain) {
  const std::string tone = contents("tone.ogg");
  std::string unreadable = tone;
  rewrite(unreadable, 0, kRateOffset, 1, 4);
  // Decoded, but with nothing to play: the last page ends the sound before its first sample.
  std::string empty = tone;
  const std::size_t last = empty.rfind("OggS");
  // The eight bytes at offset 6 of a page header give the position of the last sample that ends on
  // it.
  rewrite(empty, last, 6, 0, 8);
  struct Case {
    std::string file, damaged;
    bool music;
  };
  const std::vector<Case> cases = {
      {"effect.ogg", unreadable, false}, {"music.ogg", unreadable, true}, {"empty effect.ogg", empty, false}};
  Names missing;
  setMissingListener([&](const std::string& file) { missing.push_back(file); });
  SoundOutput::Voice voice = 0;
  const auto plays = [&](const Case& sound) {
    output->start(++voice, {.file = sound.file, .music = sound.music, .loop = sound.music});
    return output->alive(voice);
  };
  for (const Case& sound : cases) std::ofstream(folder() + "/" + sound.file) << sound.damaged;
  for (const Case& sound : cases) {
    EXPECT_FALSE(plays(sound)) << sound.file;
    EXPECT_FALSE(plays(sound)) << sound.file;
  }
  for (const Case& sound : cases) std::ofstream(folder() + "/" + sound.file) << tone;
  // The files are good by now, but the earlier failure is remembered, so they stay silent and are
  // reported a third time.
  for (const Case& sound : cases)
    EXPECT_FALSE(plays(sound)) << sound.file << " read again in the same folder";
  // The path is the same as before; it is the call itself that makes the files be read afresh.
  setAssetFolder(folder());
  for (const Case& sound : cases) EXPECT_TRUE(plays(sound)) << sound.file;
  setMissingListener({});
  Names thrice;
  for (const Case& sound : cases) thrice.insert(thrice.end(), 3, sound.file);
  // Reports came in rounds over the cases while the expected names are grouped by case, so both
  // are sorted before they are compared.
  std::ranges::sort(missing);
  std::ranges::sort(thrice);
  EXPECT_EQ(missing, thrice);
}

TEST_F(OpenAlOutputTest, AnEffectIsReadAgainOnceTheFolderIsSetAgain) {
  // The first version is silent: if it were still in use after the change, the peak heard below
  // would be 0.
  makeSound("button.ogg", "-r 22050 -c 1", "0.4 sine 440 vol 0");
  output->start(1, {.file = "button.ogg"});
  waitFor(1);
  makeSound("button.ogg", "-r 22050 -c 1", "0.4 sine 880 vol 0.5");
  setAssetFolder(folder());
  output->start(2, {.file = "button.ogg"});
  waitFor(2);
  const Heard heard = listen();
  EXPECT_GT(heard.peak, 6000);
  EXPECT_NEAR(heard.hertz, 880, 20);
}

TEST_F(OpenAlOutputTest, AFileThatClaimsBillionsOfSamplesGivesWhatItHolds) {
  // Long enough for two pages of sound: the length of the whole is taken from the last one's final sample.
  makeSound("hiss.ogg", "-r 22050 -c 1", "1 whitenoise vol 0.3");
  const std::string hiss = contents("hiss.ogg");
  const std::vector<std::int16_t> held = VorbisReader::open(openAsset("hiss.ogg"))->read(2, false);
  ASSERT_EQ(held.size(), 22050u);
  constexpr std::size_t kPosition = 6;
  // At 22050 samples a second even 2^30 samples claim some 48,700 seconds; the other two counts no
  // longer fit in 32 bits.
  for (const int power : {30, 34, 62}) {
    std::string claim = hiss;
    rewrite(claim, claim.rfind("OggS"), kPosition, std::uint64_t{1} << power, 8);
    const std::string file = format("claim %d.ogg", power);
    std::ofstream(folder() + "/" + file) << claim;
    const auto reader = VorbisReader::open(openAsset(file));
    ASSERT_TRUE(reader);
    EXPECT_GT(reader->seconds(), 1e4) << file;
    // With no end to cut at, the last block comes whole.
    const std::vector<std::int16_t> samples = reader->read(reader->seconds(), false);
    ASSERT_GE(samples.size(), held.size()) << file;
    EXPECT_LT(samples.size(), held.size() + 1024) << file;
    EXPECT_TRUE(std::equal(held.begin(), held.end(), samples.begin())) << file;
    // The bound is 109,636 samples. Room set aside for the claimed length, or even for half a
    // minute (661,500 samples), would exceed it.
    EXPECT_LT(samples.capacity(), 2 * held.size() + (1 << 16)) << file;
    output->start(power, {.file = file});
    waitFor(power);
    EXPECT_NEAR(listen().seconds, 1, 0.03) << file;
  }
}

}  // namespace
}  // namespace engine
