// The fixture of tests that play a mini-game: the way into it, its strip and panels as the player reads them,
// and the checks that every game's test makes with its own way of playing.
#pragma once

#include "tests/support/GameTest.h"

namespace marrowpine::testing {

// What the player may expect of a mini-game.
struct MiniGameFacts {
  const char* screen;
  const char* helpPicture;
  const char* highScoreKey;
  double startDelay;
  double clockTick;
  double tickAfterPause;
  int target;
  int reward;
  double rewardDelay;
};

// By number in the menu, from 1.
inline constexpr MiniGameFacts kMiniGameFacts[] = {
    {"Boo_Slide", "Minigame_Hint_BooSlide.png", "Boo_SlideHighScore", 1.2, 1, 1, 15, 10, 0.5},
    {"Matching", "Minigame_Hint_Matching.png", "MatchingHighScore", 1.2, 1, 1, 200, 25, 0.5},
    {"Bicycle_Playarea", "Minigame_Hint_Bycicle.png", "PlayareaHighScore", 1.2, 0.8, 1, 60, 25, 0},
    {"Bubblel_Shooter", "Minigame_Hint_BaloonHit.png", "BubbleShooterHighScore", 1.1, 0.7, 0.7, 30, 25, 0},
    {"SumOn_Playarea", "Minigame_Hint_Sumon.png", "SumOn_PlayareaHighScore", 1.1, 1.2, 1, 60, 25, 0.5},
    {"ShootTheJelly_Playarea", "Minigame_Hint_ShootTheJellys.png", "ShootTheJellyHighScore", 1.1, 0.8, 0.8,
     60, 25, 0.5},
};

class MiniGameTest : public GameTest {
 protected:
  // Plays from the start of a run until the score has reached `wanted`, and then scores no more.
  using Play = std::function<void(int wanted)>;

  explicit MiniGameTest(int number) : number_(number) {}
  const MiniGameFacts& facts() const { return kMiniGameFacts[number_ - 1]; }
  // Saves the screen as "minigameN-MOMENT".
  void snapshotOf(const std::string& moment) {
    snapshot("minigame" + std::to_string(number_) + "-" + moment);
  }

  // ---- The way in. Each ends in the step in which play starts, with the sounds so far taken.
  void startGame() {
    openMiniGame(number_);
    tap(facts().helpPicture);
    waitOutCountdown();
  }
  void startGameForTarget() {
    openMiniGameMenuFromShop();
    startGame();
  }
  void waitOutCountdown() {
    takeSounds();
    ASSERT_TRUE(waitUntil([this] { return ::testing::Value(heard(), Contains("CountDown_SOund4.ogg")); }, 5));
    wait(facts().startDelay);
  }

  // ---- The strip. A plate is followed by its title and its number, the clock by its number.
  int score() { return std::stoi(*after("Panel_score.png", 2).text); }
  int ticksLeft() { return std::stoi(*after("Panel_clock.png", 1).text); }

  // ---- The panel.
  bool showsPause() { return shows("Pausegame_Close.png"); }
  bool showsGameOver() { return shows("GameOver_Score.png"); }
  bool showsMenu() { return shows("MiniGameLevel_close.png"); }
  void pauseGame() { tap("FallDown_Pause.png"); }
  void resumeGame() { tap("Pausegame_Close.png"); }
  void restartGame() { tap("Pausegame_RestartSign.png"); }
  void quitGame() { tap("Pausegame_QuitSign.png"); }
  // Ends within a tenth of a second of the result.
  void waitForGameOver() {
    for (int tenths = 0; tenths < 1800 && !showsGameOver(); ++tenths) wait(0.1);
    ASSERT_TRUE(showsGameOver()) << "the run goes on";
  }
  int resultShown() { return std::stoi(textIn(Rect::around({512, 465}, {100, 40}))); }
  int recordShown() { return std::stoi(textIn(Rect::around({512, 315}, {100, 40}))); }

  // ---- Checks. Each starts the program anew.
  // A run to `wanted` sets the high score, which a run without a touch finds after a restart of the program.
  void expectHighScoreKept(const Play& play, int wanted) {
    restart();
    startGame();
    play(wanted);
    waitForGameOver();
    const int best = score();
    EXPECT_GE(best, wanted);
    EXPECT_EQ(resultShown(), best);
    EXPECT_EQ(recordShown(), best);
    const int coins = savedCoins();
    EXPECT_EQ(coinsAfterQuitting(), coins) << "only a run for a target pays";

    restart();
    startGame();
    waitForGameOver();
    EXPECT_EQ(recordShown(), std::max(best, score()));
    EXPECT_EQ(savedInt(facts().highScoreKey), std::max(best, score()));
  }

  void expectTargetPaysOnce(const Play& play) {
    struct Leaving {
      double after;
      bool byBackKey;
    };
    // Before the reward shows, while it flies, just before it is paid, and afterwards.
    const double flight = facts().rewardDelay;
    for (const Leaving leaving :
         {Leaving{0, false}, {flight + 0.4, true}, {flight + 0.9, false}, {2, true}}) {
      SCOPED_TRACE(leaving.after);
      const int before = playForTarget(play, facts().target);
      ASSERT_GE(score(), facts().target);
      EXPECT_EQ(recordShown(), facts().target);
      wait(leaving.after);
      const bool arrived = leaving.after > flight + 1.1;
      EXPECT_EQ(savedCoins(), before + facts().reward) << "stored with the result";
      EXPECT_EQ(after("coin_bord.png", 1).text, std::to_string(before + (arrived ? facts().reward : 0)));
      if (leaving.byBackKey && !arrived) {
        EXPECT_TRUE(showsText("+" + std::to_string(facts().reward)));
        snapshotOf("reward");
      }
      leaving.byBackKey ? pressBack() : quitGame();
      wait(2);
      EXPECT_TRUE(showsMenu());
      EXPECT_EQ(savedCoins(), before + facts().reward);
    }
  }

  // A run that reaches its target keeps its record and its reward together, and stores both with the
  // result.
  void expectRewardKeptWithTheRecordThroughAStopAtEachFileOperation(const Play& play) {
    expectKeptWholeThroughAStopAtEachFileOperation(
        [&] {
          startGameForTarget();
          play(facts().target);
        },
        [&] {
          waitForGameOver();
          ASSERT_GE(score(), facts().target);
        },
        [&] {
          return allOrNone(
              {savedInt(facts().highScoreKey) >= facts().target, savedCoins() == facts().reward});
        });
  }

  // `justBelow` is the highest score under the target that the game can give.
  void expectNoCoinsBelowTarget(const Play& play, int justBelow) {
    const int before = playForTarget(play, justBelow);
    ASSERT_EQ(score(), justBelow);
    EXPECT_EQ(coinsAfterQuitting(), before);
  }

 private:
  // What is drawn so many places after the first such picture.
  Seen after(const std::string& picture, int places) {
    const std::vector<Seen> seen = look();
    return seen.at(std::ranges::find(seen, picture, &Seen::picture) - seen.begin() + places);
  }

  // Tells the balance before the run. Chance may deal a run that cannot give the score; then another is
  // played.
  int playForTarget(const Play& play, int wanted) {
    for (int triesLeft = 10;; ++options.seed) {
      restart();
      startGameForTarget();
      const int before = savedCoins();
      play(wanted);
      waitForGameOver();
      if (score() >= wanted || --triesLeft == 0) return before;
    }
  }

  int coinsAfterQuitting() {
    wait(2);
    quitGame();
    return savedCoins();
  }

  int number_;
};

}  // namespace marrowpine::testing
