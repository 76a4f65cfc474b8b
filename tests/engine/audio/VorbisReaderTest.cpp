// Decodes sounds made for each test, altered page by page where the test needs a damaged one.

#include "engine/audio/VorbisReader.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/platform/Log.h"
#include "formats/OggPages.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

using Samples = std::vector<std::int16_t>;

// Where each page begins.
std::vector<std::size_t> pages(const std::string& ogg) {
  std::vector<std::size_t> starts;
  for (std::size_t page = ogg.find("OggS"); page != std::string::npos; page = ogg.find("OggS", page + 1))
    starts.push_back(page);
  return starts;
}

// The number of the last sample that ends on the page.
std::size_t granule(const std::string& ogg, std::size_t page) {
  std::size_t position = 0;
  for (int at = 7; at >= 0; --at) position = position << 8 | static_cast<std::uint8_t>(ogg[page + 6 + at]);
  return position;
}

class VorbisReaderTest : public ::testing::Test {
 protected:
  // Made with sox from its layout and recipe, and given back as bytes.
  std::string makeSound(const std::string& name, const char* layout, const char* recipe) {
    const std::string path = folder.path() + "/" + name;
    EXPECT_EQ(std::system(format("sox -n %s '%s' synth %s", layout, path, recipe).c_str()), 0);
    return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
  }

  std::unique_ptr<VorbisReader> open(const std::string& name) {
    return VorbisReader::open(openAsset(folder.path(), name));
  }

  // Writes the file first.
  std::unique_ptr<VorbisReader> open(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() + "/" + name) << bytes;
    return open(name);
  }

  marrowpine::testing::TemporaryFolder folder;
};

TEST_F(VorbisReaderTest, WhatFollowsALostOrDamagedPageIsStillRead) {
  // Two seconds of noise: two pages of headers, then three of sound.
  const std::string noise = makeSound("noise.ogg", "-r 22050 -c 1", "2 whitenoise vol 0.3");
  const std::vector<std::size_t> starts = pages(noise);
  ASSERT_EQ(starts.size(), 5u);
  const Samples whole = open("noise.ogg")->read(2, false);
  ASSERT_EQ(whole.size(), 22050u * 2);
  const std::size_t before = granule(noise, starts[2]), last = granule(noise, starts[3]);

  std::string damaged = noise;
  damaged[starts[3] + 100] ^= 0x55;
  const std::string lost = noise.substr(0, starts[3]) + noise.substr(starts[4]);
  for (const auto& [name, bytes] : {std::pair{"damaged", damaged}, std::pair{"lost", lost}}) {
    const Samples effect = open(name, bytes)->read(2, false);
    EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + before, effect.begin())) << name;
    // The block that overlaps the hole is lost with it; then comes the last page as it was.
    constexpr std::size_t kOverlap = 2048, kStretch = 4096;
    ASSERT_GE(effect.size(), before + kOverlap + kStretch) << name;
    const auto stretch = effect.begin() + before + kOverlap;
    const auto found = std::search(whole.begin(), whole.end(), stretch, stretch + kStretch);
    EXPECT_GE(found - whole.begin(), last) << name;
    EXPECT_NE(found, whole.end()) << name;

    // Music is read in small pieces, round and round: a twentieth of a second, rounded up to a sample.
    const auto music = open(name, bytes);
    std::size_t pieces = 0;
    while (pieces < 80 && music->read(0.05, true).size() == 1103) ++pieces;
    EXPECT_EQ(pieces, 80u) << name;
  }
}

TEST_F(VorbisReaderTest, NoReadHoldsMoreThanHalfAMinute) {
  makeSound("long.ogg", "-r 8000 -c 1", "31 sine 440 vol 0.5");
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kEndless = std::numeric_limits<double>::infinity();
  const std::pair<double, std::size_t> reads[] = {{29.5, 236000}, {30, 240000},   {30.5, 240000},
                                                  {31, 240000},   {1e12, 240000}, {kEndless, 240000},
                                                  {0, 0},         {-1, 0},        {kNaN, 0}};
  for (const auto& [seconds, samples] : reads) {
    const auto reader = open("long.ogg");
    ASSERT_NEAR(reader->seconds(), 31, 0.01);
    EXPECT_EQ(reader->read(seconds, false).size(), samples) << seconds;
  }
  // What the first read left comes next.
  const auto reader = open("long.ogg");
  EXPECT_EQ(reader->read(reader->seconds(), false).size(), 240000u);
  EXPECT_EQ(reader->read(reader->seconds(), false).size(), 8000u);
}

TEST_F(VorbisReaderTest, AChainOfStreamsIsRefusedWhetherOrNotItsFormatChanges) {
  const std::string tone = makeSound("tone.ogg", "-r 22050 -c 1", "0.4 sine 440 vol 0.5");
  const std::string tune = makeSound("tune.ogg", "-r 44100 -c 2", "0.3 sine 300 vol 0.5");
  ASSERT_TRUE(open("tone.ogg") && open("tune.ogg"));
  // The second stream of a chain has a serial number of its own on every page.
  const auto renumbered = [&](std::string ogg) {
    const std::uint8_t serial = static_cast<std::uint8_t>(tone[14]) + 1;
    for (const std::size_t page : pages(ogg)) {
      ogg[page + 14] = static_cast<char>(serial);
      formats::stampPage(ogg, page);
    }
    return ogg;
  };
  EXPECT_FALSE(open("same.ogg", tone + renumbered(tone))) << "two of one format";
  EXPECT_FALSE(open("changed.ogg", tone + renumbered(tune))) << "mono, then stereo at twice the rate";
  // Between the headers and the sound, where a count of streams that compares the first with the last misses
  // it.
  const std::size_t sound = pages(tone).at(2);
  EXPECT_FALSE(open("among.ogg", tone.substr(0, sound) + renumbered(tune) + tone.substr(sound)))
      << "laid among";
  EXPECT_FALSE(open("header.ogg", tone.substr(0, sound) + renumbered(tune).substr(0, pages(tune).at(1)) +
                                      tone.substr(sound)))
      << "one header page laid among";
}

TEST_F(VorbisReaderTest, ALoopComesRoundAsOftenAsOneReadAsksButNeverForASoundOfNothing) {
  const std::string tenth = makeSound("tenth.ogg", "-r 22050 -c 1", "0.1 sine 440 vol 0.5");
  const auto reader = open("tenth.ogg");
  EXPECT_EQ(reader->read(1.05, true).size(), 23153u) << "ten times round in one read, and a half";
  EXPECT_EQ(reader->read(1, false).size(), 1102u) << "the rest of the round";
  EXPECT_EQ(reader->read(1, false).size(), 0u);
  EXPECT_EQ(reader->read(0.5, true).size(), 11025u) << "round again once asked to loop";

  // The headers, and then a last page that ends the sound at its first sample.
  const std::size_t sound = pages(tenth).at(2);
  std::string empty = tenth.substr(0, sound + 27);
  std::fill_n(&empty[sound + 6], 8, '\0');
  // The page's count of segments: it holds no packet.
  empty.back() = 0;
  formats::stampPage(empty, sound);
  const auto nothing = open("nothing.ogg", empty);
  ASSERT_TRUE(nothing);
  for (const bool loop : {false, true}) EXPECT_EQ(nothing->read(1, loop).size(), 0u);
}

}  // namespace
}  // namespace engine
