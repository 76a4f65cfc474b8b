// What every mini-game owes to its frame, tried on each of them.
#include <ranges>

#include "tests/support/MiniGameTest.h"

namespace marrowpine::testing {
namespace {

// Runs each test below once for each game, with the game's number as the parameter. What differs
// between games, such as tick lengths, targets and pictures, comes from facts(), so the tests hold
// no special cases.
class MiniGameShellTest : public ::testing::WithParamInterface<int>, public MiniGameTest {
 protected:
  MiniGameShellTest() : MiniGameTest(GetParam()) {}

  bool showsHelp() { return shows(facts().helpPicture); }
  // Counts steps, 60 to the second, until the clock drops. Called in the middle of a tick it gives
  // only the rest of that tick, so a whole one needs a call just before it.
  double secondsToNextTick() {
    const long start = stepsRun();
    const int ticks = ticksLeft();
    EXPECT_TRUE(waitUntil([&] { return ticksLeft() < ticks; }, 2));
    return static_cast<double>(stepsRun() - start) / 60;
  }
  // A paused host does not follow a new view scale until it is resumed.
  bool hostFollowsScale(int percent) {
    // The first picture seen belongs to the screen underneath. The new scale stays set after the
    // call, so callers put it back themselves.
    const Point backdrop = look().front().box.centre();
    scale(std::to_string(percent));
    wait(0.6);
    return look().front().box.centre() != backdrop;
  }
};

TEST_P(MiniGameShellTest, HelpPageAndCountdownComeBeforePlay) {
  openMiniGame(GetParam());
  EXPECT_EQ(screen(), facts().screen);
  wait(6);
  ASSERT_TRUE(showsHelp());
  snapshotOf("help");
  takeSounds();
  // Used here as a plain tap on the spot of the pause button: it closes the page, and in the
  // countdown below it must do nothing.
  pauseGame();
  EXPECT_FALSE(showsHelp()) << "a tap anywhere closes the page";
  EXPECT_THAT(heard(), ElementsAre("other button.ogg"));

  for (const std::string beat : {"1", "2", "3", "4"}) {
    pauseGame();
    // The first beat takes longer to come than the later ones. The steps are chosen so that each
    // pass hears one beat and no other.
    step(beat == "1" ? 86 : 58);
    EXPECT_THAT(heard(), ElementsAre("CountDown_SOund" + beat + ".ogg"));
    EXPECT_TRUE(shows("countDown" + beat + ".png"));
    if (beat == "1") snapshotOf("start");
  }
  EXPECT_EQ(ticksLeft(), 60);
  EXPECT_EQ(score(), 0);
  EXPECT_NEAR(0.5 + secondsToNextTick(), facts().startDelay + facts().clockTick, 0.04);
  EXPECT_FALSE(shows("countDown*"));
  EXPECT_FALSE(showsText("Target"));
}

TEST_P(MiniGameShellTest, APauseHoldsTheClockAndRestartSkipsTheHelpPage) {
  startGame();
  scale("85");
  wait(2);
  pauseGame();
  ASSERT_TRUE(showsPause());
  const int ticks = ticksLeft();
  takeSounds();
  // Points on the pause page away from its buttons, which must stay silent.
  for (const Point point : {Point{180, 250}, {834, 250}, {300, 480}, {512, 440}}) tap(point);
  wait(5);
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(ticksLeft(), ticks);
  snapshotOf("pause");
  resumeGame();
  EXPECT_FALSE(showsPause());
  // Runs out the tick that the pause broke, so that the next call measures a whole one.
  secondsToNextTick();
  EXPECT_NEAR(secondsToNextTick(), facts().tickAfterPause, 0.02);

  pauseGame();
  restartGame();
  wait(0.6);
  EXPECT_FALSE(showsHelp() || showsPause());
  waitOutCountdown();
  EXPECT_EQ(ticksLeft(), 60);
  EXPECT_EQ(score(), 0);
  pressBack();
  EXPECT_TRUE(showsMenu());
}

TEST_P(MiniGameShellTest, TheResultStandsStillAndOffersOnlyQuit) {
  set(facts().highScoreKey, 999);
  // No one plays here, so the result stays below the record of 999 and must not replace it.
  startGame();
  waitForGameOver();
  snapshotOf("end");
  EXPECT_TRUE(showsText("High score") && showsText("Your score"));
  EXPECT_FALSE(showsText("Restart") || showsPause() || shows("coin_bord.png"));
  const int result = resultShown();
  takeSounds();
  for (const Point point : {Point{512, 490}, {786, 645}, {720, 718}}) tap(point);
  wait(3);
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(score(), result);
  EXPECT_EQ(recordShown(), 999);
  EXPECT_EQ(savedInt(facts().highScoreKey), 999);
  quitGame();
  EXPECT_TRUE(showsMenu());
  EXPECT_THAT(loopingEffects(), IsEmpty());
}

// Each game takes one edge of the table. The record's plate holds five figures, and no run comes near them.
TEST_P(MiniGameShellTest, ARecordFromAnEditedFileShowsWithinFiveFiguresOnItsPlate) {
  const std::pair<const char*, std::optional<int>> kRecords[] = {
      {"-7", std::nullopt}, {"99998", 99998},      {"99999", 99999},
      {"100000", 99999},    {"2147483648", 99999}, {"99999999999", 99999},
  };
  // Game 1 takes the first row, game 6 the last. No shown value means that the run beats the
  // stored record, as any score beats -7, and its own score is expected. Larger records are cut to
  // 99999 for display.
  const auto& [stored, shown] = kRecords[GetParam() - 1];
  SCOPED_TRACE(stored);
  restartFromFile(
      {{"isGameLaunchFirstTime", "true"}, {"isRewardsOpenToday10", "true"}, {facts().highScoreKey, stored}});
  startGame();
  waitForGameOver();
  snapshot(std::string("record-") + stored);
  const auto plates = all("GameOver_Score.png");

  // Several plates share this picture; the record's is the one that covers this point.
  const auto plate = std::ranges::find_if(plates, [](const Seen& each) {
    return each.box.contains({512, 315});
  });
  ASSERT_NE(plate, plates.end());
  // Drawn last, over what the game leaves behind the panel.
  const auto seen = labels();
  // This is only a view, so the labels need a name of their own to outlive the search.
  const auto figures = seen | std::views::reverse;
  const auto figure =
      std::ranges::find_if(figures, [&](const Seen& each) { return plate->box.contains(each.centre()); });
  ASSERT_NE(figure, figures.end());
  EXPECT_EQ(figure->text, std::to_string(shown.value_or(score())));
  EXPECT_GE(figure->painted.x, plate->box.x);
  EXPECT_LE(figure->painted.right(), plate->box.right());
  // Nothing was beaten, so the file keeps what it held.
  if (shown) {
    // Compared as text, because 99999999999 does not fit an int and the cut to five figures must
    // not reach the file.
    EXPECT_EQ(saved(facts().highScoreKey), stored);
  }
}

TEST_P(MiniGameShellTest, ReturnsToTheMenuOverEachPausedHost) {
  const std::pair<const char*, std::function<void()>> hosts[] = {
      {"main screen", [this] { toMainScreen(); }},
      {"map", [this] { toMap(); }},
      {"level", [this] { openLevel(5); }},
  };
  for (const auto& [name, reach] : hosts) {
    SCOPED_TRACE(name);
    reach();
    wait(3);
    const std::string host = screen();
    for (const bool byBackKey : {false, true}) {
      startGame();
      pauseGame();
      byBackKey ? pressBack() : quitGame();
      step();
      ASSERT_EQ(screen(), host);
      ASSERT_TRUE(showsMenu());
      // In the second pass the scale is 97 already, so the backdrop would move only if the host
      // had woken in between.
      EXPECT_FALSE(hostFollowsScale(97));
    }
    tap("MiniGameLevel_close.png");
    // The host now catches up with the scale it slept through. The next call sets 100 again for
    // the host that follows.
    EXPECT_TRUE(hostFollowsScale(97));
    hostFollowsScale(100);
  }
}

TEST_P(MiniGameShellTest, FromTheShopItShowsItsTargetAndPaysNothingForLeavingEarly) {
  openMiniGameMenuFromShop();
  const int coins = savedCoins();
  for (const bool byBackKey : {false, true}) {
    startGame();
    EXPECT_TRUE(showsText("Target"));
    EXPECT_EQ(textIn(Rect::around({430, 696}, {60, 10})), std::to_string(facts().target));
    pauseGame();
    EXPECT_FALSE(shows("coin_bord.png"));
    byBackKey ? pressBack() : quitGame();
    EXPECT_EQ(screen(), "LevelScreen");
    ASSERT_TRUE(showsMenu());
  }
  EXPECT_EQ(savedCoins(), coins);
}

TEST_P(MiniGameShellTest, TheBadgeDropsOnceAndTheBackKeyWorksBeforePlay) {
  for (const bool inCountdown : {false, true}) {
    openMiniGame(GetParam());
    if (inCountdown) tap(facts().helpPicture);
    wait(1.5);
    pressBack();
    step();
    tap("MiniGameLevel_close.png");
    step();
    // The first pass leaves from the help page, the second from the countdown. Both read 5, so
    // opening the same game again does not count twice.
    EXPECT_EQ(textIn(find("minigameCounter.png").box), "5");
    EXPECT_EQ(savedInt("RemainingMinigameToPlay"), 5);
  }
}

TEST_P(MiniGameShellTest, OnlyTheFirstOfSeveralExitsCounts) {
  for (const bool restartFirst : {false, true}) {
    startGame();
    pauseGame();
    wait(0.5);
    const Point buttons[] = {find("Pausegame_QuitSign.png").centre(),
                             find("Pausegame_RestartSign.png").centre()};
    // A bool serves as index: false puts quit first, true restart. Both fingers are lifted and the
    // back key pressed with no step between, so three exits compete and the earliest must win.
    down(0, buttons[restartFirst]);
    down(1, buttons[!restartFirst]);
    step();
    up(0, buttons[restartFirst]);
    up(1, buttons[!restartFirst]);
    back();
    wait(1);
    EXPECT_EQ(screen(), restartFirst ? facts().screen : "HelloWorld");
    if (restartFirst) pressBack();
    EXPECT_TRUE(showsMenu());
  }
}

// The range leaves out 7, so the games are 1 to 6, while the table counts from 0. The screen names
// become part of the test names, which must be unique.
INSTANTIATE_TEST_SUITE_P(Each, MiniGameShellTest, ::testing::Range(1, 7),
                         [](const auto& test) { return kMiniGameFacts[test.param - 1].screen; });

}  // namespace
}  // namespace marrowpine::testing
