// What all levels share: the intro, the controls, the mini-game menu over a level, the view scale and the
// end.
#include "Classes/levels/LevelTable.h"
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

constexpr Point kMapButton{975, 575};
constexpr Point kSoundButton{975, 450};
constexpr const char* kAdvertisementClosed = R"({"calling_method_name": "ChangeLabelSelector"})";

class LevelContractTest : public GameTest {
 protected:
  // Waits past the intro of one second, so that the clock is running and the buttons can be
  // dragged when a test goes on.
  void openRunningLevel() {
    openLevel(2);
    wait(2.5);
  }
  // The clock counts down, so a lower value after five frames means that it runs. The call itself
  // uses up those frames.
  bool clockRuns() {
    const float before = clock();
    step(5);
    return clock() < before;
  }
  // Drags one button onto its partner. The pictures of a pair differ only in the digit before the
  // ending, so the last five characters, 1.png, are replaced by 2.png. If no button lies at x 100
  // or beyond, it earns nothing and reports nothing.
  void earnAStar() {
    for (const Seen& first : all("phase2_cropButton[0-9]*_1.png")) {
      if (first.centre().x < 100) continue;
      const std::string partner = first.picture.substr(0, first.picture.size() - 5) + "2.png";
      drag(first.centre(), find(partner).centre());
      step();
      return;
    }
  }
};

TEST_F(LevelContractTest, TheIntroLastsASecondAndThenSpeaksTheInstruction) {
  openLevel(2);
  // One frame short of the 60 that make a second: the intro must still be up and silent.
  step(59);
  EXPECT_TRUE(shows("loading4.png"));
  EXPECT_THAT(heard(), IsEmpty());
  step();
  EXPECT_FALSE(shows("loading?.png"));
  EXPECT_THAT(heard(), Contains("lets join the button.ogg"));
}

TEST_F(LevelContractTest, TheGearsButtonsWorkOnlyOnceItHasBeenOpenForASecond) {
  openRunningLevel();
  tap("setting-button.png");
  wait(0.8);
  // Comes after 0.8 seconds, too early for the button to answer.
  tap(kMapButton);
  tap("setting-button.png");
  wait(1.5);
  // The second tap on the gear has closed it, so even after a long wait there is no button here to
  // press.
  tap(kMapButton);
  EXPECT_EQ(screen(), "Phase2");
  EXPECT_FALSE(shows("setting_menu.png"));

  tap("setting-button.png");
  wait(1);
  heard();
  tap(kSoundButton);
  EXPECT_TRUE(shows("setting_sound-off.png"));
  // The tap that turns the sound off is itself silent, while the one that turns it on again is
  // heard.
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(music()->volume, 0);
  tap(kSoundButton);
  EXPECT_THAT(heard(), ElementsAre("other button.ogg"));
  // The suffix matters: a volume kept as a float would not compare equal to the double 0.3.
  EXPECT_EQ(music()->volume, 0.3f);
}

TEST_F(LevelContractTest, AGearClosedAndReopenedAtOnceStillLeadsToTheMap) {
  openRunningLevel();
  // Opens the gear, closes it, and opens it again 0.05 seconds later. What is left of the closing
  // must not switch off the buttons of the reopened gear.
  for (const double pause : {1.0, 0.05, 1.0}) {
    tap("setting-button.png");
    wait(pause);
  }
  tap(kMapButton);
  EXPECT_EQ(screen(), "LevelScreen");
}

TEST_F(LevelContractTest, TheMapButtonStoresTheStarsAtOnceButTheBackKeyAndHelpDropThem) {
  openRunningLevel();
  earnAStar();
  ASSERT_EQ(stars(), 1);
  // Help starts the level over, so the star just earned is gone. The next one is lost through the
  // back key, and the file stays without an entry.
  askForHint();
  wait(2.5);
  EXPECT_EQ(stars(), 0);
  earnAStar();
  pressBack();
  EXPECT_EQ(saved("StarOfLavel_2"), std::nullopt);

  openRunningLevel();
  earnAStar();
  tap("setting-button.png");
  wait(1);
  tap(kMapButton);
  EXPECT_EQ(screen(), "LevelScreen");
  EXPECT_EQ(savedStars(2), 1);
}

TEST_F(LevelContractTest, ANewBestIsInTheFileWhileTheResultShowsAndAWorsePlayKeepsIt) {
  openRunningLevel();
  earnAStar();
  ASSERT_TRUE(waitUntil([this] { return showsResult(); }, 21));
  EXPECT_TRUE(showsText("WELL DONE !"));
  // Restarts while the result is still on screen, so only what is already in the file survives.
  restart();
  EXPECT_EQ(savedStars(2), 1);

  openLevel(2);
  ASSERT_TRUE(waitUntil([this] { return showsResult(); }, 22));
  EXPECT_TRUE(showsText("Good Try"));
  tap("mini-game.png");
  EXPECT_FALSE(shows("MiniGameLevel_close.png"));
  // The 1 is the stored best from the first play; this play earned no star.
  expectLevelEnds(2, 1, 0);
}

TEST_F(LevelContractTest, ANewBestIsKeptWholeThroughAStopAtEachFileOperation) {
  expectKeptWholeThroughAStopAtEachFileOperation(
      [this] {
        openRunningLevel();
        earnAStar();
      },
      [this] { ASSERT_TRUE(waitUntil([this] { return showsResult(); }, 21)); },
      [this] {
        // Either there is no entry or it reads 1. An entry with any other content would make only
        // the second condition true and fail.
        return allOrNone({saved("StarOfLavel_2") == "1", saved("StarOfLavel_2").has_value()});
      });
}

TEST_F(LevelContractTest, TheMiniGameMenuStopsTheClockUntilItIsClosedOrTheJavaPartSaysSo) {
  // Each way out has to start the clock again, and none of them may leave the level. For the back
  // key this means that it closes the menu alone.
  const std::function<void()> kWaysOut[] = {[this] { tap("MiniGameLevel_close.png"); },
                                            [this] { pressBack(); },
                                            [this] { message(kAdvertisementClosed); }};
  openRunningLevel();
  for (const auto& carryOn : kWaysOut) {
    // Drops the calls made so far, so that the list below holds only those of opening the menu.
    takeHostCalls();
    tap("mini-game.png");
    EXPECT_THAT(takeHostCalls(),
                ElementsAre("openURL admob", "mainScreenFalse", "hideMore", "openURL admob"));
    EXPECT_FALSE(clockRuns());
    carryOn();
    EXPECT_TRUE(clockRuns());
    EXPECT_EQ(screen(), "Phase2");
  }
}

TEST_F(LevelContractTest, AMenuThatWentWithItsLevelTakesNoBackKey) {
  openRunningLevel();
  tap("mini-game.png");
  // The message sets the clock going without a tap on the menu's own button, so the level can end
  // by itself.
  message(kAdvertisementClosed);
  ASSERT_TRUE(waitForScreen("LevelScreen", 22));
  // If the menu of the finished level still listened, it would take this press and the map would
  // stay.
  pressBack();
  EXPECT_EQ(screen(), "HelloWorld");
}

TEST_F(LevelContractTest, AViewScaleIsAnimatedOnTheRunningScreenAndTakenAtOnceByTheNext) {
  const auto backdrop = [this] { return find("MainScreen_Bg.jpg").box; };
  openRunningLevel();
  scale("80");
  step(16);
  // Halfway through the animation from 100 to 80 percent, hence 0.9. The tolerance of one pixel
  // allows for the exact frame.
  EXPECT_NEAR(backdrop().height, 0.9 * 768, 1);
  wait(0.5);
  // A positive scale keeps the upper edge at 768 and leaves a fifth of the height free below. The
  // negative one further down frees space at the top instead.
  EXPECT_NEAR(backdrop().y, 0.2 * 768, 0.01);
  EXPECT_NEAR(backdrop().top(), 768, 0.01);

  scale("-90");
  wait(0.6);
  EXPECT_NEAR(backdrop().top(), 0.9 * 768, 0.01);
  tap("setting_help.png");
  // There is no wait after the tap, so the new screen must have its scale from the start and not
  // grow into it.
  EXPECT_NEAR(backdrop().y, 0, 0.01);
  EXPECT_NEAR(backdrop().top(), 0.93 * 768, 0.01);
}

TEST_F(LevelContractTest, AHintNeverLeaksIntoTheNextLevel) {
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    openLevel(level);
    askForHint();
    // Leaves at once, while the hint asked for may still be pending. Three quiet seconds in level
    // 2 show that it was dropped.
    pressBack();
    openLevel(2);
    EXPECT_FALSE(waitFor("Indication Hand.png", 3)) << "after level " << level;
    pressBack();
  }
}

}  // namespace
}  // namespace marrowpine::testing
