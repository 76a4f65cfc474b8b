// The fixture of tests that play the game. A missing picture, sound, text or glyph fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "tests/support/FaultyFiles.h"
#include "tests/support/Player.h"

namespace marrowpine::testing {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class GameTest : public ::testing::Test, public Player {
 protected:
  void TearDown() override { EXPECT_THAT(takeMissing(), IsEmpty()) << "missing assets"; }

  // Saves the screen as NAME.png if the variable MARROWPINE_SHOTS names a folder, which is made if missing. A
  // relative one starts where the tests were started, not in the folder where CTest runs each of them.
  void snapshot(const std::string& name) {
    const char* shots = std::getenv("MARROWPINE_SHOTS");
    if (!shots || !*shots) return;
    std::filesystem::path folder = shots;
    if (const char* start = std::getenv("PWD"); folder.is_relative() && start && *start == '/')
      folder = start / folder;
    std::filesystem::create_directories(folder);
    shot(folder / (name + ".png"));
  }

  // Waits for the level's result, then for the map; checks the stored best and that nothing is left looping.
  void expectLevelEnds(int level, int expectedStars, double withinSeconds) {
    ASSERT_TRUE(waitUntil([this] { return showsResult(); }, withinSeconds)) << "the level goes on";
    snapshot("level" + std::to_string(level) + "-end");
    ASSERT_TRUE(waitForScreen("LevelScreen", 1.1));
    EXPECT_EQ(saved("StarOfLavel_" + std::to_string(level)), std::to_string(expectedStars));
    EXPECT_THAT(loopingEffects(), IsEmpty());
  }

  // Starts the game anew from a settings file that holds just these values, spelt as given, as an edited or
  // damaged file may spell them.
  void restartFromFile(std::initializer_list<std::pair<std::string, std::string>> values) {
    if (options.dataFolder.empty()) options.dataFolder = ownData_.path();
    restart();
    std::ofstream file(std::filesystem::path(options.dataFolder) / "settings.xml");
    file << "<settings>";
    for (const auto& [key, text] : values) file << "<value key=\"" << key << "\">" << text << "</value>";
    file << "</settings>";
  }

  // What `kept` below tells of a change whose stored parts are each kept or not.
  static std::optional<bool> allOrNone(std::initializer_list<bool> parts) {
    if (std::ranges::all_of(parts, std::identity{})) return true;
    if (std::ranges::none_of(parts, std::identity{})) return false;
    return std::nullopt;
  }

  // Makes a change of stored progress again and again, each time stopping its Nth file operation, N = 1, 2,
  // 3 …, as a kill would. Each time from a new installation, `before` leads up to the change and `change`
  // makes it; then the game is launched anew from what reached the file, and `kept` tells whether all of
  // the change is there (true), none of it (false), or only a part (nothing). A part fails the test, and so
  // does less than all of it once the change is made without a stop.
  void expectKeptWholeThroughAStopAtEachFileOperation(const std::function<void()>& before,
                                                      const std::function<void()>& change,
                                                      const std::function<std::optional<bool>()>& kept) {
    const TemporaryFolder data;
    const auto files = std::make_shared<FaultyFiles>();
    options.dataFolder = data.path();
    options.files = files;
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE("stopped at file operation " + std::to_string(nth));
      restart();
      for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        std::filesystem::remove_all(entry);
      before();
      files->arm(nth, FaultyFiles::Fault::Stop);
      change();
      const bool stopped = files->struck();
      restart();
      files->disarm();
      step();
      const std::optional<bool> whole = kept();
      ASSERT_TRUE(whole.has_value()) << "a part of the change was kept";
      if (stopped) continue;
      EXPECT_TRUE(*whole) << "the change was lost";
      break;
    }
    restart();
    options.dataFolder.clear();
    options.files.reset();
  }

 private:
  TemporaryFolder ownData_;
};

}  // namespace marrowpine::testing
