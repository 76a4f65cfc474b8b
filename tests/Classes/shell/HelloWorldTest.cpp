/*
 * Follows the main screen from the splash on: its title, the bugs that walk in, its buttons and
 * overlays, and the badge for mini-games. The tests watch three outputs, which are the pictures
 * drawn, the sounds heard and the calls made to the host. Host calls are taken away when read, so
 * each check covers what came since the last one. Many waits follow the title's animation, which
 * has all bugs in place 13.5 after the screen appears.
 */
#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/Picture.h"
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

// The question mark stands for the frame of the walk, so a bug is found whatever its step.
constexpr const char* kWalkingBug = "LevelScreen_cocK?.png";

class MainScreenTest : public GameTest {
 protected:
  bool showsAt(const std::string& picture, Point place) {
    return std::ranges::any_of(all(picture),
                               [&](const Seen& seen) { return distance(seen.centre(), place) < 0.5f; });
  }
};

TEST_F(MainScreenTest, FollowsTheSplashWithItsMusicAndVoice) {
  wait(4.9);
  EXPECT_EQ(screen(), "Splash");
  set("isRewardsOpenToday10", true);
  EXPECT_THAT(takeHostCalls(), ElementsAre("call_multilang 10"));
  // With the 4.9 already waited, the splash has to give way by about 5.1.
  ASSERT_TRUE(waitForScreen("HelloWorld", 0.2));
  EXPECT_THAT(takeHostCalls(), ElementsAre("mainScreenTrue", "showMore", "showMore"));
  EXPECT_THAT(heard(), Contains("marrowpine.ogg"));
  EXPECT_EQ(music()->file, "MAIN SCREEN.ogg");

  tap("setting_sound-on.png");
  // Turning the sound off mutes the music but does not stop it, so it is still there to be turned
  // up again.
  EXPECT_EQ(music()->volume, 0);
  tap("setting_sound-off.png");
  EXPECT_FLOAT_EQ(music()->volume, 0.3f);
}

TEST_F(MainScreenTest, BugsAndButtonsSpellTheEnglishTitle) {
  toMainScreen();
  wait(5.3);
  EXPECT_TRUE(showsAt("MainScreen_Title1_10.png", {465, 565}));
  EXPECT_TRUE(showsAt("MainScreen_Title4_10.png", {680, 240}));
  // The English title has no third piece, as bugs and buttons fill in for it. The other languages
  // do have one.
  EXPECT_FALSE(shows("MainScreen_Title3_10.png"));
  EXPECT_FALSE(shows(kWalkingBug));
  wait(8.2);
  EXPECT_EQ(all(kWalkingBug).size(), 12);
  EXPECT_TRUE(showsAt(kWalkingBug, {750, 385}));
  EXPECT_EQ(std::ranges::count_if(all("MainScreen_Button?.png"),
                                  [](const Seen& seen) { return seen.box.width > 20; }),
            17);
  snapshot("main-10");
}

TEST_F(MainScreenTest, EveryOtherLanguageHasFourTitlePiecesAndNoBugs) {
  set("IsLocalAppLanguage", true);
  for (int language = 0; language < 10; ++language) {
    set("MyLanguageCode", language);
    restart();
    toMainScreen();
    wait(10);
    const std::string suffix = std::to_string(language) + ".png";
    EXPECT_EQ(all("MainScreen_Title?_" + suffix).size(), 4) << language;
    EXPECT_TRUE(showsAt("MainScreen_Title3_" + suffix, {580, 410})) << language;
    EXPECT_FALSE(shows(kWalkingBug)) << language;
    snapshot("main-" + std::to_string(language));
  }
}

TEST_F(MainScreenTest, TouchedBugsRunOffAndComeHomeAndTheVoiceNeverOverlaps) {
  toMainScreen();
  wait(14);
  // Reading the sounds here drops those of the arrival, so the count below is of the touches
  // alone.
  heard();
  const Point homes[] = {{410, 485}, {540, 430}, {620, 485}, {750, 385}};
  for (const Point home : homes) tap(home);
  EXPECT_EQ(std::ranges::count(heard(), "marrowpine.ogg"), 1);
  wait(0.9);
  // Four of the twelve bugs were touched and are out of sight by now.
  EXPECT_LE(all(kWalkingBug).size(), 8);
  wait(1.5);
  for (const Point home : homes) EXPECT_TRUE(showsAt(kWalkingBug, home));
  // A bug may have made whole turns on its way. The remainder brings 360 or -720 to 0, and 359.995
  // to -0.005 rather than to nearly 360.
  for (const Seen& bug : all(kWalkingBug)) EXPECT_NEAR(std::remainder(bug.rotation, 360), 0, 0.01);
  tap(homes[0]);
  EXPECT_THAT(heard(), Contains("marrowpine.ogg"));
}

// Walks that pile up look like one, but each keeps its own hold on the five pictures.
TEST_F(MainScreenTest, TouchingBugsAgainAndAgainPilesUpNoWalks) {
  // Adds up how many owners the five pictures have. Whatever the loading here contributes is the
  // same before and after, so only a walk left running can change the sum.
  const auto holds = [] {
    long count = 0;
    for (int frame = 1; frame <= 5; ++frame)
      count += engine::Picture::load(engine::format("LevelScreen_cocK%d.png", frame)).use_count();
    return count;
  };
  toMainScreen();
  wait(14);
  const long before = holds();
  for (int taps = 0; taps < 3; ++taps) {
    tap(Point{750, 385});
    ASSERT_THAT(heard(), Contains("other button.ogg"));
    // Long enough for the bug to be home again, so each touch meets it at rest.
    wait(2.5);
  }
  EXPECT_EQ(holds(), before);
}

TEST_F(MainScreenTest, TheBackKeyClosesAnOverlayAndThenAsksForTheExitPage) {
  toMainScreen();
  for (const auto& [button, overlay] :
       {std::pair{"setting_multi.png", "PopUp_Box.png"}, {"mini-game.png", "MiniGameLevel_close.png"}}) {
    tap(button);
    ASSERT_TRUE(shows(overlay));
    EXPECT_THAT(takeHostCalls(), Contains("mainScreenFalse"));
    pressBack();
    EXPECT_FALSE(shows(overlay));
    EXPECT_THAT(takeHostCalls(), ElementsAre("showMore", "mainScreenTrue"));
    // With nothing open, the second press goes to the host.
    pressBack();
    EXPECT_THAT(takeHostCalls(), ElementsAre("getInstance"));
  }
}

TEST_F(MainScreenTest, OfButtonsReleasedTogetherOnlyTheFirstActs) {
  const Point buttons[] = {{70, 714}, {180, 714}, {250, 250}};
  for (int first = 0; first < 3; ++first) {
    restart();
    toMainScreen();
    for (int finger = 0; finger < 3; ++finger) down(finger, buttons[finger]);
    step();
    // The finger that lifts first changes with each round, in the orders 0 1 2, 1 2 0 and 2 0 1.
    // Finger 0 is on the language popup, 1 on the mini-games and 2 on the way to the map, so each
    // of them has to win once and silence the others.
    for (int turn = 0; turn < 3; ++turn) up((first + turn) % 3, buttons[(first + turn) % 3]);
    wait(0.6);
    EXPECT_EQ(shows("PopUp_Box.png"), first == 0);
    EXPECT_EQ(shows("MiniGameLevel_close.png"), first == 1);
    EXPECT_EQ(screen(), first == 2 ? "LevelScreen" : "HelloWorld");
  }
}

TEST_F(MainScreenTest, TheBadgeCountsNoMoreMiniGamesThanThereAreWhateverTheFileSays) {
  const std::pair<const char*, std::optional<std::string>> kBadges[] = {
      {"4", "4"}, {"9", "6"}, {"2147483648", "6"}, {"-3", std::nullopt}};
  for (const auto& [stored, shown] : kBadges) {
    SCOPED_TRACE(stored);
    restartFromFile({{"isGameLaunchFirstTime", "true"},
                     {"isRewardsOpenToday10", "true"},
                     {"RemainingMinigameToPlay", stored}});
    toMainScreen();
    const std::optional<std::string> badge =
        shows("minigameCounter.png") ? std::optional(textIn(find("minigameCounter.png").box)) : std::nullopt;
    EXPECT_EQ(badge, shown);
  }
}

}  // namespace
}  // namespace marrowpine::testing
