/*
 * Walks the bug of level 11 with a finger that is held down, and measures the way by the height of
 * the river on screen, which sinks as the bug moves ahead. The tests cover crossings, steering,
 * the lock after a release, the rescue from the river and the hint. Each of them waits out the
 * start of the level before it touches the screen.
 */
#include <numbers>

#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

class Phase11Test : public GameTest {
 protected:
  Point bug() { return find("Phase11_Main_Char?.png").centre(); }
  // Of the near bank.
  float riverY() {
    const std::vector<Seen> seen = look();
    return std::ranges::find_if(seen,
                                [](const Seen& each) { return each.picture.starts_with("phase11_water"); })
        ->box.y;
  }
  // A finger that is down never rests quite still.
  bool walkUntil(const std::function<bool()>& arrived, double seconds = 20) {
    // Moves the finger in each step and then asks whether the goal is reached. The height
    // alternates between 500 and 501 with the number of steps run.
    return waitUntil([&] { return move(0, {512, 500 + stepsRun() % 2}), arrived(); }, seconds);
  }
};

TEST_F(Phase11Test, EachRiverCrossedEarnsAStarAndAFreshClock) {
  openLevel(11);
  wait(1.1);
  snapshot("level11-start");
  down(0, {512, 500});
  for (int river = 1; river <= 8; ++river) {
    ASSERT_TRUE(walkUntil([this] { return std::abs(riverY() - 330) < 10; }));
    if (river == 2) snapshot("level11-play");
    ASSERT_TRUE(walkUntil([&] { return stars() == river; }));
    // Each crossing puts the clock back near its top, otherwise it would run down long before the
    // eighth river.
    EXPECT_NEAR(clock(), 97.5, 0.3);
  }
  EXPECT_THAT(heard(), Contains(::testing::StartsWith("bug accident")));
  up(0, {512, 500});
  // The clock goes on without a finger, and a fresh one lasts about twenty seconds.
  wait(19);
  expectLevelEnds(11, 8, 0.6);
}

TEST_F(Phase11Test, TheBugSteersTowardsTheFingerAndEveryReleaseLocksTouchForASecond) {
  openLevel(11);
  scale("80");
  wait(1.1);
  const float start = riverY();
  // A tap ends in a release, so it starts the lock that the next touch runs into.
  tap(Point{800, 300});
  EXPECT_EQ(riverY(), start);
  down(0, {800, 600});
  wait(0.5);
  EXPECT_EQ(riverY(), start);
  wait(0.6);
  // The finger has been down since the lock began, and this small move after its end is enough to
  // set the bug walking.
  move(0, {800, 601});
  wait(0.3);
  EXPECT_LT(riverY(), start - 60);
  EXPECT_GT(bug().x, 550);
  // A cancelled touch counts as a release and stops the bug as well.
  cancel(0);
  step();
  const float stopped = riverY();
  wait(0.5);
  EXPECT_EQ(riverY(), stopped);
}

TEST_F(Phase11Test, TheVeryFirstTouchTurnsTheBugTowardsTheFinger) {
  openLevel(11);
  wait(1.1);
  down(0, {800, 150});
  wait(0.3);
  snapshot("level11-first-touch");
  const Point at = bug();
  EXPECT_GT(at.x, 530) << "it steers";
  // With x first, atan2 gives the angle clockwise from straight up. A bug at (540, 200) with the
  // finger at (800, 150) would turn by about 101 degrees.
  EXPECT_NEAR(find("Phase11_Main_Char?.png").rotation,
              std::atan2(800 - at.x, 150 - at.y) * 180 / std::numbers::pi, 0.5);
}

TEST_F(Phase11Test, ABugCarriedOffIsRescuedAndNoInsectStopsTheRewind) {
  // Each round restarts with another seed and, through the wait below, at another moment.
  for (; options.seed <= 15; ++options.seed) {
    restart();
    openLevel(11);
    // Each start meets the insects at other places.
    wait(1 + 0.3 * options.seed);
    down(0, {512, 500});
    ASSERT_TRUE(walkUntil([this] { return riverY() < -360; }));
    up(0, {512, 500});
    ASSERT_TRUE(waitFor("phs11_butterFly*", 10));
    wait(0.8);
    snapshot("level11-rescue");
    // The river climbs again as the way is rewound. An insect that stopped the rewind would keep
    // it below 400.
    EXPECT_TRUE(waitUntil([this] { return riverY() > 400; }, 2)) << options.seed;
    wait(2);
    EXPECT_LT(distance(bug(), {512, 200}), 0.1);
    EXPECT_EQ(stars(), 0);
  }
}

TEST_F(Phase11Test, TheHintHopsAheadAndTheClockWaitsForIt) {
  openLevel(11);
  askForHint();
  // The finger stays down through the whole hint and must not steer the bug.
  down(0, {512, 500});
  wait(4);
  snapshot("level11-hint");
  EXPECT_EQ(find("Indication Hand.png").centre(), Point(600, 350));
  EXPECT_NEAR(bug().y, 350, 0.1);
  EXPECT_NEAR(find("Phase11_Main_Char?.png").rotation, 30, 0.1) << "the hops turn the bug";
  wait(2.5);
  EXPECT_EQ(bug(), Point(512, 200));
  EXPECT_EQ(riverY(), 1152);
  // Had the clock run during the 6.5 seconds of the hint, the result would already be showing.
  wait(19.9);
  EXPECT_FALSE(showsResult());
  expectLevelEnds(11, 0, 0.2);
}

}  // namespace
}  // namespace marrowpine::testing
