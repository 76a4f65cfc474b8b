/*
 * Launches the game in a harness and checks what it does around its start and around a move to the
 * background: which values reach the file, what the host is told, how long the splash stays and
 * what becomes of held fingers. A test sets its options before the step that starts the game,
 * moves time on with step or wait, and reads the results back. The difference between value, which
 * asks the running game, and saved, which asks the file, carries the last test.
 */
#include <sys/resource.h>

#include <climits>
#include <csignal>

#include "Classes/ui/GameDate.h"
#include "engine/Engine.h"
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

using GameAppTest = GameTest;

TEST_F(GameAppTest, TheFirstLaunchSavesItsDefaultsAndNoLaterOneDoes) {
  options.date = "2025-12-31";
  step();
  const std::pair<const char*, const char*> kDefaults[] = {{"isGameLaunchFirstTime", "true"},
                                                           {"RemainingMiniGameToPlay_1", "0"},
                                                           {"RemainingMiniGameToPlay_6", "0"},
                                                           {"RemainingMinigameToPlay", "6"},
                                                           {"RewardDate", "31"},
                                                           {"RewardMonth", "12"},
                                                           {"RewardYear", "2025"},
                                                           {"TotalCoins", "0"}};
  for (const auto& [key, expected] : kDefaults) EXPECT_EQ(saved(key), expected) << key;

  set("RemainingMinigameToPlay", 2);
  // The 2 stored above tells a kept value from a rewritten one. If the second launch saved its
  // defaults again, the file would hold 6 mini-games and the day 9.
  restart();
  options.date = "2026-01-09";
  step();
  EXPECT_EQ(saved("RemainingMinigameToPlay"), "2");
  EXPECT_EQ(saved("RewardDate"), "31");
  // The calendar laid on 31 December covers the days 31, 1, 2, 3 and 4, so a key for the 9th could
  // only come from a new calendar.
  EXPECT_EQ(value("isEnabled9"), std::nullopt);
}

// Gives the first launch 30 more bytes of file size in each round until it manages to mark itself
// done, and demands in each round that the mark never stands without the defaults.
TEST(FirstLaunchTest, IsNeverMarkedDoneWithoutItsDefaultsHoweverSoonTheDiskIsFull) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // A write beyond the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
  // the write fail with an error that the game has to handle.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  bool marked = false;
  for (rlim_t bytes = 0; !marked && bytes < 2000; bytes += 30) {
    Harness game;
    // Only the soft limit is lowered. The hard limit stays, since an ordinary process could not
    // raise it again afterwards.
    const rlimit room{bytes, usual.rlim_max};
    ::testing::internal::CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &room);
    game.step();
    setrlimit(RLIMIT_FSIZE, &usual);
    ::testing::internal::GetCapturedStderr();
    marked = game.saved("isGameLaunchFirstTime").has_value();
    for (const char* key : {"RemainingMinigameToPlay", "RewardYear", "isEnabled14", "TotalCoins"}) {
      EXPECT_TRUE(!marked || game.saved(key)) << key << " with room for " << bytes << " bytes";
    }
  }
  std::signal(SIGXFSZ, usualHandler);
  // Without one successful launch the checks in the loop would all have passed for want of a mark.
  EXPECT_TRUE(marked);
}

TEST(BonusCalendarTest, RunsOnIntoTheNextMonth) {
  // The key holds the day and the value its slot from 0 to 4. For 2025-02-27, isEnabled28 is 1 and
  // isEnabled1 is 2, while 2028 is a leap year and puts the 29th in slot 2.
  const std::pair<const char*, std::array<int, 5>> kCalendars[] = {{"2025-03-30", {30, 31, 1, 2, 3}},
                                                                   {"2025-04-30", {30, 1, 2, 3, 4}},
                                                                   {"2025-02-27", {27, 28, 1, 2, 3}},
                                                                   {"2028-02-27", {27, 28, 29, 1, 2}},
                                                                   {"2025-12-31", {31, 1, 2, 3, 4}}};
  for (const auto& [date, days] : kCalendars) {
    Harness game({.date = date});
    game.step();
    for (int slot = 0; slot < 5; ++slot) {
      EXPECT_EQ(game.saved("isEnabled" + std::to_string(days[slot])), std::to_string(slot)) << date;
    }
    for (const int damagedMonth : {-1, 0, 13})
      EXPECT_EQ(GameDate::createWithCurrentTime().getNoofDays(damagedMonth), 31);
  }
}

TEST_F(GameAppTest, TheHostHearsTheDevicesLanguageAndThenTheChosenOne) {
  options.locale = "de";
  step();
  EXPECT_THAT(takeHostCalls(), ElementsAre("call_multilang 2"));

  set("IsLocalAppLanguage", true);
  set("MyLanguageCode", 8);
  restart();
  step();
  // The device's language is sent at this launch too, but the stored choice comes after it and is
  // the last that the host hears.
  EXPECT_THAT(takeHostCalls(), ElementsAre("call_multilang 2", "call_multilang 8"));
}

TEST_F(GameAppTest, TheSplashShowsForFiveSecondsOfForegroundTime) {
  wait(4.9);
  EXPECT_EQ(find("splash.png").opacity, 100);
  background();
  wait(10);
  foreground();
  // Had the ten seconds in the background counted, the splash would be gone by now. The back key
  // must not cut it short either.
  pressBack();
  EXPECT_EQ(screen(), "Splash");
  wait(0.15);
  EXPECT_EQ(screen(), "HelloWorld");
}

TEST_F(GameAppTest, TheBackgroundLetsGoOfAllFingers) {
  step();
  int presses = 0;
  engine::director().runningScene()->addButton("desktop_Stay.png", {300, 300}, [&presses] { ++presses; });
  down(0, {300, 300});
  step();
  background();
  foreground();
  up(0, {300, 300});
  step();
  EXPECT_EQ(presses, 0);
  // A fresh tap still works, so the zero above comes from the dropped finger and not from a dead
  // button.
  tap(Point{300, 300});
  EXPECT_EQ(presses, 1);
}

// The system may end the app at any moment once it is in the background.
TEST_F(GameAppTest, TheBackgroundSavesAFlushThatFailedAndNothingElse) {
  const auto files = std::make_shared<FaultyFiles>();
  options.files = files;
  ASSERT_TRUE(waitForScreen("HelloWorld", 6));
  ASSERT_TRUE(shows("Rewards_POPUP.png"));
  ASSERT_EQ(value("isRewardsOpenToday10"), "true");

  // INT_MAX is a count that is not reached, so nothing fails here; arming only starts a new trace
  // of file operations.
  files->arm(INT_MAX, FaultyFiles::Fault::Fail);
  background();
  foreground();
  EXPECT_THAT(files->trace(), IsEmpty()) << "the popup's own note waits for someone else's flush";

  // This time the fault strikes while the reward is being saved: the coins are paid in the running
  // game, but the file still holds 0.
  files->arm(2, FaultyFiles::Fault::Fail, EIO);
  ::testing::internal::CaptureStderr();
  tap("Rewards_TODAY.png");
  ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(files->struck());
  ASSERT_EQ(savedCoins(), 0);
  // Going to the background tries the failed save again, which brings the coins and the popup's
  // note into the file together.
  background();
  EXPECT_EQ(savedCoins(), 10);
  EXPECT_EQ(saved("isRewardsOpenToday10"), "true");

  files->arm(INT_MAX, FaultyFiles::Fault::Fail);
  foreground();
  background();
  EXPECT_THAT(files->trace(), IsEmpty()) << "once saved, nothing is owed";
}

}  // namespace
}  // namespace marrowpine::testing
