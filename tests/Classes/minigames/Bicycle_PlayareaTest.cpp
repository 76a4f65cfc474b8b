/*
 * Rides the bicycle mini game by reading lanes and obstacles from the screen and tapping the up
 * and down buttons. ride() plays a single step, going for wanted things and dodging the rest;
 * rideInto() and speed() repeat it to reach a chosen obstacle or to measure the road. rideInto()
 * returns just before contact, so the tests can note time or sounds first and then wait for the
 * effect. Scores rest on two points for a hurdle that has gone by.
 */
#include "tests/support/MiniGameTest.h"

namespace marrowpine::testing {
namespace {

constexpr char kRider[] = "Character (2).png";
constexpr char kHurdle[] = "L10_Hurdle_?.png";
constexpr char kWatch[] = "L10_Watch.png";
constexpr char kArrow[] = "L10_aRROW.png";
// The road slides 200 points in 0.19 seconds, about 1053 a second; boosted, it slides 420, about
// 2211.
constexpr float kNormalSpeed = 200 / 0.19f;
constexpr float kBoostedSpeed = 420 / 0.19f;

class BicycleGameTest : public MiniGameTest {
 protected:
  BicycleGameTest() : MiniGameTest(3) {}

  // The rider's heights 340, 480 and 620 give 0.6, 1.5 and 2.5, cut down to lanes 0, 1 and 2.
  static int laneOf(const Seen& thing) { return static_cast<int>((thing.centre().y - 250) / 150); }

  void steerTo(int lane) {
    // Looks at the rider once and then counts its own taps, so a lane outside 0 to 2 would be
    // tapped for in vain.
    for (int now = laneOf(find(kRider)); now != lane; now += now < lane ? 1 : -1) {
      tap(now < lane ? "L10_Up.png" : "L10_Down.png");
    }
  }

  // A step of riding: heads for the nearest thing ahead if it is wanted, and otherwise gets out of its way.
  void ride(const Names& wanted = {}) {
    std::optional<Seen> next;
    for (const char* kind : {kHurdle, kWatch, kArrow}) {
      for (Seen thing : all(kind)) {
        // The copy is given the search pattern as its name, because the wanted list holds patterns
        // and not the names of single pictures.
        thing.picture = kind;
        if (thing.box.right() > 180 && (!next || thing.box.x < next->box.x)) next = thing;
      }
    }
    if (next && std::ranges::count(wanted, next->picture) > 0) {
      steerTo(laneOf(*next));
    } else if (next && laneOf(*next) == laneOf(find(kRider))) {
      // From the middle lane it moves down; from either outer lane the middle is the one next to
      // it.
      steerTo(laneOf(*next) == 1 ? 0 : 1);
    }
    step();
  }

  // Rides into the next such thing, past all others. Watches keep the run going until one comes.
  void rideInto(const char* kind) {
    for (int steps = 0; steps < 6000 && !showsGameOver(); ++steps) {
      const Rect rider = find(kRider).box;
      for (const Seen& thing : all(kind)) {
        // Within 80 points of the rider's front edge but not yet touching it.
        const bool close = thing.box.x < rider.right() + 80 && thing.box.x > rider.right();
        if (close && laneOf(thing) == laneOf(find(kRider))) return;
      }
      ride({kind, kWatch});
    }
    FAIL() << "never met " << kind;
  }

  // Points a second, over two slides, in which the road must cover the window.
  float speed() {
    const auto offset = [this] { return find("Bicycle_bg.jpg").box.x; };
    const long start = stepsRun();
    float way = 0;
    // Two slides of 0.19 seconds take 22.8 steps. Changing lanes may use steps of its own, so the
    // speed is worked out from the steps really run.
    while (stepsRun() < start + 23) {
      const float before = offset();
      ride();
      // The picture jumps back by its width of 1024 as the road repeats. A move from -1020 to -10
      // gives -1010 + 2049 = 1039, which leaves 15, less 1 is 14 points. The extra 1 keeps a tiny
      // negative difference from reading as almost 1024.
      way += std::fmod(before - offset() + 2049, 1024.f) - 1;
      float covered = 0;
      for (const Seen& piece : all("Bicycle_bg.jpg")) {
        covered += std::min(piece.box.right(), 1024.f) - std::max(piece.box.x, 0.f);
      }
      EXPECT_NEAR(covered, 1024, 0.05);
    }
    return way * 60 / static_cast<float>(stepsRun() - start);
  }

  // An idle ride passes enough hurdles for the target.
  const Play play = [](int) {};
};

TEST_F(BicycleGameTest, TheButtonsChangeLanesOnlyOnceTheRideHasStarted) {
  openMiniGame(3);
  tap(facts().helpPicture);
  tap("L10_Up.png");
  EXPECT_EQ(find(kRider).centre(), Point(263, 340));
  waitOutCountdown();
  takeSounds();
  // The first and fourth presses push against the lowest and highest lane: the button clicks but
  // the rider stays.
  const std::pair<const char*, float> presses[] = {{"L10_Down.png", 340},
                                                   {"L10_Up.png", 480},
                                                   {"L10_Up.png", 620},
                                                   {"L10_Up.png", 620},
                                                   {"L10_Down.png", 480}};
  for (const auto& [button, y] : presses) {
    tap(button);
    EXPECT_THAT(heard(), ElementsAre("number press.ogg"));
    EXPECT_EQ(find(kRider).centre().y, y);
    for (const Seen& tyre : all("Bicycle_Tyre_Both.png")) EXPECT_NEAR(tyre.centre().y, y - 50, 0.01);
  }
  pauseGame();
  tap("L10_Up.png");
  EXPECT_EQ(find(kRider).centre().y, 480);
}

TEST_F(BicycleGameTest, EveryHurdleLeftBehindScoresAndIsFreed) {
  startGame();
  const int nodes = liveNodes();
  int met = 0;
  for (bool inView = false; ticksLeft() > 1; wait(0.1)) {
    const bool nowInView =
        std::ranges::any_of(all(kHurdle), [](const Seen& one) { return one.centre().x < 500; });
    // A hurdle counts as met when none is left in the near half of the view. The score may run one
    // hurdle ahead of or behind this, hence the two points either way.
    met += inView && !nowInView;
    inView = nowInView;
    ASSERT_THAT(score(), ::testing::AnyOf(2 * met - 2, 2 * met, 2 * met + 2));
    ASSERT_LT(liveNodes(), nodes + 15);
  }
  waitForGameOver();
  EXPECT_THAT(heard(), Contains("Cycle passing.ogg"));
  EXPECT_GE(resultShown(), 60);
  const int result = score();
  const float turned = find("Bicycle_Tyre_Both.png").rotation;
  wait(1.05);
  // After the game is over the wheels still turn, but hurdles that pass no longer score.
  EXPECT_EQ(score(), result);
  EXPECT_NE(find("Bicycle_Tyre_Both.png").rotation, turned);
}

TEST_F(BicycleGameTest, AWatchAddsFourTicksOnce) {
  startGame();
  rideInto(kWatch);
  takeSounds();
  const int ticks = ticksLeft();
  wait(0.45);
  EXPECT_EQ(std::ranges::count(heard(), "time collect.ogg"), 1);
  // One tick may run out before the watch is reached, so a gain of four can read as three.
  EXPECT_THAT(ticksLeft() - ticks, ::testing::AnyOf(3, 4));
  EXPECT_FALSE(shows(kWatch));
  EXPECT_TRUE(std::ranges::any_of(labels(), [](const Seen& label) { return label.text->starts_with("+4"); }));
}

TEST_F(BicycleGameTest, AnArrowBoostsTheRoadForFiveSecondsOrUntilAHurdleIsHit) {
  startGame();
  wait(0.4);
  EXPECT_NEAR(speed(), kNormalSpeed, 100);
  rideInto(kArrow);
  snapshotOf("play");
  wait(0.25);
  // A measurement begun at step 249 ends near step 272, safely inside the five seconds, which are
  // 300 steps. The ride on to step 315 then passes their end.
  const long boosted = stepsRun();
  while (stepsRun() < boosted + 250) EXPECT_NEAR(speed(), kBoostedSpeed, 250);
  while (stepsRun() < boosted + 315) ride();
  EXPECT_NEAR(speed(), kNormalSpeed, 100);

  rideInto(kArrow);
  wait(0.25);
  rideInto(kHurdle);
  takeSounds();
  wait(0.35);
  EXPECT_THAT(heard(), Contains("Cycle passing.ogg"));
  EXPECT_NEAR(speed(), kNormalSpeed, 100);
}

TEST_F(BicycleGameTest, AHurdleThatFellFromTheTopLaneCanBeHitAgainInTheMiddle) {
  startGame();
  steerTo(2);
  // Waiting this way uses up the sound of the first hit, so the one counted below belongs to the
  // second.
  ASSERT_TRUE(waitUntil([this] { return ::testing::Value(heard(), Contains("Cycle passing.ogg")); }, 45));
  snapshotOf("hurdle");
  steerTo(1);
  wait(0.22);
  EXPECT_EQ(std::ranges::count(heard(), "Cycle passing.ogg"), 1);
  // At height 405 the fallen hurdle is in lane 1, as (405 - 250) / 150 is just over 1.
  EXPECT_NEAR(all(kHurdle).back().centre().y, 405, 0.1);
}

// Sixty points are thirty hurdles, which even a rider who does nothing leaves behind.
TEST_F(BicycleGameTest, KeepsItsHighScore) { expectHighScoreKept(play, 60); }
TEST_F(BicycleGameTest, PaysOnceForSixtyPoints) { expectTargetPaysOnce(play); }

}  // namespace
}  // namespace marrowpine::testing
