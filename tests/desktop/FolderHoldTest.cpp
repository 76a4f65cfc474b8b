/*
 * Checks the lock that keeps two holders out of one data folder. A hold is taken on construction
 * and let go on destruction, and its two answers tell success, a rival holder and plain failure
 * apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop/DataFolder.h"
#include "tests/support/Harness.h"

namespace marrowpine {
namespace {

namespace fs = std::filesystem;

TEST(FolderHoldTest, IsRefusedWhileAnotherHoldsTheFolderAndFreeOnceItGoes) {
  const testing::TemporaryFolder home;
  const std::string folder = home.path() + "/not/yet there";
  // Optional so that the hold can be dropped midway. Taking it also makes the missing folders.
  std::optional<FolderHold> first(std::in_place, folder);
  EXPECT_TRUE(first->held());
  {
    // The kernel tells two handles apart, in one process as in two.
    const FolderHold second(folder);
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_FALSE(second.held());
    const FolderHold elsewhere(home.path());
    EXPECT_TRUE(elsewhere.held());
  }
  first.reset();
  const FolderHold third(folder);
  EXPECT_TRUE(third.held());
}

TEST(FolderHoldTest, FollowsNoLinkAndRefusesNothingItCannotHold) {
  const testing::TemporaryFolder home;
  const fs::path folder = fs::path(home.path()) / "saves", outside = fs::path(home.path()) / "outside";
  fs::create_directories(folder);
  // The link's target does not exist, so opening through the link would create it, which the last
  // check rules out.
  fs::create_symlink(outside, folder / "marrowpine.lock");
  const FolderHold linked(folder);
  EXPECT_FALSE(linked.held());
  EXPECT_FALSE(linked.heldElsewhere());
  EXPECT_FALSE(fs::exists(outside));

  std::ofstream(home.path() + "/blocked") << "a file where the folder should be";
  const FolderHold blocked(home.path() + "/blocked/saves");
  // Both answers are false when locking fails without a rival, so a caller can tell the two cases
  // apart.
  EXPECT_FALSE(blocked.held());
  EXPECT_FALSE(blocked.heldElsewhere());
}

}  // namespace
}  // namespace marrowpine
