// The fixture of tests that play the game. A missing picture, sound, text or glyph fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/Player.h"

namespace marrowpine::testing {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class GameTest : public ::testing::Test, public Player {
 protected:
  void TearDown() override { EXPECT_THAT(takeMissing(), IsEmpty()) << "missing assets"; }

  // Saves the screen as NAME.png if the variable MARROWPINE_SHOTS names a folder.
  void snapshot(const std::string& name) {
    if (const char* folder = std::getenv("MARROWPINE_SHOTS")) shot(std::string(folder) + "/" + name + ".png");
  }

  // Waits for the level's result, then for the map; checks the stored best and that nothing is left looping.
  void expectLevelEnds(int level, int expectedStars, double withinSeconds) {
    ASSERT_TRUE(waitUntil([this] { return showsResult(); }, withinSeconds)) << "the level goes on";
    snapshot("level" + std::to_string(level) + "-end");
    ASSERT_TRUE(waitForScreen("LevelScreen", 1.1));
    EXPECT_EQ(saved("StarOfLavel_" + std::to_string(level)), std::to_string(expectedStars));
    EXPECT_THAT(loopingEffects(), IsEmpty());
  }
};

}  // namespace marrowpine::testing
