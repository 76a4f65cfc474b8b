/*
 * Plays the jelly game by taps and held fingers, and judges it by what is drawn, heard and scored
 * and by the clock. shootUntil picks a jelly, shootAt turns it into a tap, and `play` lends that
 * skill to the inherited checks of high score and coins. Other tests steer the fingers by hand to
 * pin down when the gun fires and when it stays silent.
 */
#include "tests/support/MiniGameTest.h"

namespace marrowpine::testing {
namespace {

constexpr Point kPivot{512, 77};
constexpr Point kHead{524, 127};
constexpr Point kStraightUp{524, 500};

class JellyGameTest : public MiniGameTest {
 protected:
  JellyGameTest() : MiniGameTest(6) {}

  long shotsHeard() { return std::ranges::count(heard(), "gun shot.ogg"); }

  // Aims a little below the jelly, and allows for the gun being held to the right.
  void shootAt(Point jelly) {
    // A jelly straight above the pivot at distance 430 is aimed at 0.2 * 200 = 40 points low, so
    // `way` is {0, 390}. The angle, taken from the vertical, is then -22 / 390, and the tap lands
    // about 11 points left of the head's own line and 190 above it.
    const Point way = jelly - kPivot - Point{0, 0.2f * (distance(jelly, kPivot) - 230)};
    const float angle = std::atan2(way.x, way.y) - 22 / way.length();
    tap(kHead + Point{std::tan(angle), 1} * 190);
  }

  // Shoots at the lowest jellies in turn, and never has more bullets under way than jellies are wanted.
  void shootUntil(int wanted) {
    // A hit is counted as two points, so with 56 scored, 58 wanted and one bullet flying, 56 + 2
    // holds the fire and the run can end on exactly 58. `turn` moves on only when a shot was
    // heard, so a tap the gun ignored does not change which of the two lowest jellies is next. One
    // below 450 is urgent and goes first.
    for (int turn = 0; score() < wanted && !showsGameOver(); step(4)) {
      const int bullets = static_cast<int>(all("Phase2_ball.png").size());
      std::vector<Seen> jellies = all("jellie_*");
      if (jellies.empty() || score() + 2 * bullets >= wanted) continue;
      std::ranges::sort(jellies, {}, [](const Seen& jelly) { return jelly.centre().y; });
      takeSounds();
      shootAt(jellies[jellies[0].centre().y < 450 ? 0 : turn % std::min<int>(2, jellies.size())].centre());
      turn += static_cast<int>(shotsHeard());
    }
  }
  const Play play = [this](int wanted) { shootUntil(wanted); };
};

TEST_F(JellyGameTest, AGoodShotLastsUntilTheClockRunsOut) {
  startGame();
  wait(4);
  shootUntil(4);
  wait(0.15);
  snapshotOf("play");
  const int nodes = liveNodes();
  // A score out of reach keeps the shooting going until the game is over.
  shootUntil(1000);
  EXPECT_EQ(ticksLeft(), 0);
  EXPECT_GT(resultShown(), 90);
  EXPECT_FALSE(shows("jellie_*"));
  EXPECT_LT(liveNodes(), nodes + 15) << "what is spent is freed";
}

TEST_F(JellyGameTest, AJellyAtTheLineEndsTheRunAndAFingerStillDownDoesNothingMore) {
  startGame();
  const Point pauseIcon = find("FallDown_Pause.png").centre();
  down(0, {1000, 320});
  move(0, {1001, 320});
  float lowest = 900;
  ASSERT_TRUE(waitUntil(
      [&] {
        // Sampled before the game over check, because the jellies are gone once the run has ended.
        for (const Seen& jelly : all("jellie_*")) lowest = std::min(lowest, jelly.centre().y);
        return showsGameOver();
      },
      12));
  EXPECT_NEAR(lowest, 251, 1.1);
  EXPECT_GT(ticksLeft(), 40);
  EXPECT_FALSE(shows("jellie_*"));

  takeSounds();
  const int ticks = ticksLeft();
  move(0, pauseIcon);
  wait(3);
  up(0, pauseIcon);
  step();
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(ticksLeft(), ticks);
}

TEST_F(JellyGameTest, AStillFingerFiresOnceAndAMovedOneUntilItLetsGo) {
  startGame();
  tap(Point{800, 310});
  EXPECT_EQ(shotsHeard(), 0);
  EXPECT_EQ(find("shootjelly_gun.png").rotation, 0);

  down(0, kStraightUp);
  wait(1);
  EXPECT_EQ(shotsHeard(), 1);
  move(0, kStraightUp + Point{0, 5});
  step();
  move(0, {900, 100});
  wait(1);
  // The low point {900, 100} does not turn the gun, yet the moved finger goes on firing. The
  // counts are of new shots, not a running total.
  EXPECT_EQ(shotsHeard(), 3) << "each waits for the last to climb";
  EXPECT_EQ(find("shootjelly_gun.png").rotation, 0);
  cancel(0);
  wait(1);
  EXPECT_EQ(shotsHeard(), 0);
}

TEST_F(JellyGameTest, ALowMissDoesNotJamTheGun) {
  startGame();
  tap(Point{0, 311});
  wait(1.9);
  tap(kStraightUp);
  EXPECT_EQ(shotsHeard(), 1);
  wait(0.1);
  tap(kStraightUp);
  EXPECT_EQ(shotsHeard(), 1);
}

TEST_F(JellyGameTest, ThePauseIconFiresAndThenPausesEveryOtherFinger) {
  startGame();
  pauseGame();
  EXPECT_THAT(heard(), ElementsAre("gun shot.ogg", "other button.ogg", "pop up_2.ogg", "pop up_2.ogg"));
  resumeGame();

  down(1, kStraightUp);
  move(1, kStraightUp + Point{5, 0});
  wait(1);
  pauseGame();
  takeSounds();
  // The pause ended this finger's hold, so neither moving it under the panel nor after it fires
  // again.
  move(1, {100, 500});
  wait(1);
  resumeGame();
  move(1, {200, 500});
  wait(1);
  EXPECT_EQ(shotsHeard(), 0);
}

TEST_F(JellyGameTest, AWholeHandDoesNotShakeTheGunOff) {
  startGame();
  for (int finger = 0; finger < 5; ++finger) down(finger, kStraightUp);
  for (int tenths = 0; tenths < 50; ++tenths) {
    wait(0.1);
    ASSERT_NEAR(find("shootjelly_gun.png").centre().y, 203, 20);
  }
}

TEST_F(JellyGameTest, KeepsItsHighScore) { expectHighScoreKept(play, 6); }
TEST_F(JellyGameTest, PaysOnceForSixtyPoints) { expectTargetPaysOnce(play); }
TEST_F(JellyGameTest, PaysNothingForFiftyEight) { expectNoCoinsBelowTarget(play, 58); }

}  // namespace
}  // namespace marrowpine::testing
