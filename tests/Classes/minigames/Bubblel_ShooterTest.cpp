/*
 * Plays a balloon shooting game by reading positions off the screen and tapping where a balloon
 * will be. popUntil() picks a balloon, shootAt() leads the target by its measured rise, and
 * armed() and arrowsInFlight() tell whether another shot is possible and still wanted. Other tests
 * watch the bow, its reloading, the length of a run and what is left over.
 */
#include <map>

#include "tests/support/MiniGameTest.h"

namespace marrowpine::testing {
namespace {

constexpr Point kBow{171, 163};
constexpr float kArrowSpeed = 673;

class BalloonGameTest : public MiniGameTest {
 protected:
  BalloonGameTest() : MiniGameTest(4) {}

  bool armed() {
    const std::vector<Seen> arrows = all("Arroow.png");
    return !arrows.empty() && distance(arrows.front().centre(), kBow) < 30;
  }
  int arrowsInFlight() {
    return static_cast<int>(std::ranges::count(look(), "Arroow.png", &Seen::picture)) - (armed() ? 1 : 0);
  }

  // Watches the balloon rise for a moment, and shoots ahead of it.
  void shootAt(const Seen& balloon) {
    step();
    // The same balloon is known again by its picture and by having moved straight up by at most 5
    // in one step. If none fits, no shot is made.
    for (const Seen& later : all(balloon.picture)) {
      const Point rise = later.centre() - balloon.centre();
      if (std::abs(rise.x) > 0.1 || std::abs(rise.y) > 5) continue;
      const float flight = distance(later.centre(), kBow) / kArrowSpeed;
      // rise.y is per step and there are 60 steps a second. At a distance of 336.5 the arrow flies
      // 0.5 seconds, so a rise of 2 per step gives 60, and 20 more is added.
      const Point ahead = later.centre() + Point{-30, 60 * rise.y * flight + 20};
      return tap(lerp(kBow, ahead, 0.5f));
    }
  }

  // Pops one balloon after another, and never has more arrows under way than points are wanted.
  void popUntil(int wanted) {
    std::map<int, long> shotAt;
    for (; score() < wanted && ticksLeft() > 0; step(3)) {
      // Arrows under way count as points to come: with 27 points and two arrows flying, a wanted
      // 29 holds fire. Without this a run could pass the score it must stay at.
      if (!armed() || score() + arrowsInFlight() >= wanted) continue;
      for (const Seen& balloon : all("balloon?.png")) {
        // One entry for each column of balloons, by whole x, so that a column rests 80 steps
        // before it is shot at again.
        long& lastShot = shotAt[static_cast<int>(balloon.centre().x)];
        if (balloon.centre().y > 600 || stepsRun() < lastShot + 80) continue;
        lastShot = stepsRun();
        shootAt(balloon);
        break;
      }
    }
  }
  const Play play = [this](int wanted) { popUntil(wanted); };
};

TEST_F(BalloonGameTest, BalloonsPopWhereTheArrowFlies) {
  startGame();
  wait(7);
  tap(Point{171, 600});
  wait(2.1);
  EXPECT_EQ(score(), 0) << "no balloon rises above the bow";

  takeSounds();
  const auto balloons = all("balloon?.png");
  shootAt(balloons[balloons.size() / 2]);
  Point arrow;
  ASSERT_TRUE(waitUntil(
      [&] {
        // The arrow is gone once the point is scored, so its last place is noted while the score
        // is still 0.
        if (score() == 0) arrow = find("Arroow.png").centre();
        return score() == 1;
      },
      2));
  EXPECT_THAT(heard(), ElementsAre("Bow release.ogg", "balloon pop.ogg"));
  EXPECT_EQ(arrowsInFlight(), 0) << "the arrow is spent";
  wait(0.2);
  const std::vector<Seen> seen = look();
  const auto burst = std::ranges::find(seen, "Explosion.plist", &Seen::picture);
  ASSERT_NE(burst, seen.end());
  EXPECT_LT(distance(burst->centre(), arrow), 130);
  snapshotOf("play");
}

TEST_F(BalloonGameTest, TheBowFollowsTheFingerUnderAViewScaleAndReloadsBetweenShots) {
  startGame();
  scale("80");
  wait(0.6);
  takeSounds();
  const Point bow = find("Baloon_bow-1.png").centre();
  tap(bow + Point{300, 240});
  EXPECT_NEAR(find("Baloon_bow-1.png").rotation, -20, 0.5);
  drag(bow + Point{0, 200}, bow + Point{400, 0});
  EXPECT_NEAR(find("Baloon_bow-1.png").rotation, 25, 0.5);

  pauseGame();
  wait(1);
  resumeGame();
  wait(0.3);
  tap(bow + Point{0, 200});
  // Of the first tap, the drag and this tap, only the first has released an arrow: the second
  // spent paused did not count, and the play since was too short. A further 0.2 seconds is enough.
  EXPECT_EQ(std::ranges::count(heard(), "Bow release.ogg"), 1) << "a pause does not reload";
  wait(0.2);
  tap(bow + Point{0, 200});
  EXPECT_THAT(heard(), Contains("Bow release.ogg"));
}

TEST_F(BalloonGameTest, ARunLasts42SecondsAndKeepsNothingThatIsSpent) {
  startGame();
  const long start = stepsRun();
  const int nodes = liveNodes();
  while (ticksLeft() > 1) {
    tap(Point{600, 400});
    wait(0.3);
  }
  // At most ten balloons and four arrows with their boxes, and the bursts of the last second.
  EXPECT_LE(liveNodes(), nodes + 30);
  takeSounds();
  ASSERT_TRUE(waitUntil([this] { return showsGameOver(); }, 1));
  // 60 ticks in 42 seconds make 0.7 seconds a tick, and the run must take exactly 2520 steps.
  EXPECT_EQ(stepsRun() - start, 42 * 60);
  EXPECT_THAT(heard(), ::testing::IsSupersetOf({"character fall on floor.ogg", "pop up_2.ogg"}));
}

TEST_F(BalloonGameTest, KeepsItsHighScore) { expectHighScoreKept(play, 3); }
TEST_F(BalloonGameTest, PaysOnceForThirtyBalloons) { expectTargetPaysOnce(play); }
TEST_F(BalloonGameTest, KeepsTheRecordAndTheRewardTogetherThroughAStop) {
  expectRewardKeptWithTheRecordThroughAStopAtEachFileOperation(play);
}
TEST_F(BalloonGameTest, PaysNothingForTwentyNine) { expectNoCoinsBelowTarget(play, 29); }

}  // namespace
}  // namespace marrowpine::testing
