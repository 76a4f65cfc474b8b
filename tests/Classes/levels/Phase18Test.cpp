/*
 * Drives the car of level 18 with two fingers, 0 on the wheel and 1 on the throttle. drive() puts
 * finger 1 down and push() moves it afterwards; chase() steers a step at a time by comparing the
 * car's x with a goal, so the tests call it in loops until something happens on the road. Speed,
 * charge and batteries are read off the pictures.
 */
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

class Phase18Test : public GameTest {
 protected:
  static constexpr Point kWheel{66, 175};
  static constexpr Point kThrottle{957, 172};

  void start() {
    openLevel(18);
    wait(1.1);
  }
  // Finger 1 must be down already. The knob's height sets the speed: 180, 190 and 200 give 6, 12
  // and 18 points a step.
  void push(float knobY) {
    move(1, {kThrottle.x, knobY});
    step(2);
  }
  void drive(float knobY) {
    down(1, kThrottle);
    push(knobY);
  }
  float carX() { return find("phase18_Car_Main.png").centre().x; }
  // The third set of letters keeps out phase18_Repeat, the road, whose p is not among them.
  std::size_t bars() { return all("phase18_[RGO][er][dea]*.png").size(); }
  // Points a step.
  float roadSpeed() {
    const float before = find("phase18_Repeat_Ipad.jpg").box.y;
    step();
    // When the road picture jumps back by 1536 the plain difference is far off: from -1530 to 0 it
    // is -1530, and the remainder makes that 6.
    return std::remainder(before - find("phase18_Repeat_Ipad.jpg").box.y, 1536.f);
  }
  // One step of steering under the picture if it is in sight, and else towards `otherwise`.
  void chase(const std::string& picture, float otherwise) {
    const float aside = (shows(picture) ? find(picture).centre().x : otherwise) - carX();
    if (std::abs(aside) < 10) {
      up(0, kWheel);
    } else {
      down(0, kWheel);
      // The finger goes 25 to the side on which the goal lies: with aside at -80 it is at 66 - 25
      // = 41.
      move(0, kWheel + Point{std::copysign(25, aside), 0});
    }
    step();
  }
  // Each halt stops the batteries in their fall and puts off the traffic, while the power drains as ever.
  void driveAndHalt(int steps, float towardsX) {
    drive(180);
    for (; steps > 0; --steps) chase("", towardsX);
    up(0, kWheel);
    up(1, kThrottle);
    step(20);
  }
  // Also those above the window, the oldest first.
  std::vector<Seen> batteries() {
    std::vector<Seen> found = look();
    std::erase_if(found, [](const Seen& seen) { return seen.picture != "phase18_Battery.png"; });
    return found;
  }
};

TEST_F(Phase18Test, TwoFingersSteerAndDriveAtThreeSpeedsUntilTheBatteryIsEmpty) {
  start();
  snapshot("level18-start");
  // A standing car does not answer the wheel.
  drag(kWheel, kWheel + Point{25, 0});
  EXPECT_EQ(carX(), 512);
  drive(180);
  for (const auto& [knob, speed] : {std::pair{180, 6}, {190, 12}, {200, 18}}) {
    push(static_cast<float>(knob));
    EXPECT_EQ(roadSpeed(), speed);
  }
  EXPECT_THAT(loopingEffects(), ElementsAre("car sound.ogg"));
  down(0, kWheel);
  move(0, kWheel + Point{25, 0});
  wait(3);
  EXPECT_NEAR(carX(), 926, 1);
  snapshot("level18-right-limit");
  // A cancelled touch lets go of the throttle like a lift: the road stops, and the motor sound
  // with it.
  cancel(1);
  wait(0.7);
  EXPECT_EQ(roadSpeed(), 0);
  EXPECT_THAT(loopingEffects(), IsEmpty());

  drive(200);
  ASSERT_TRUE(waitUntil([this] { return bars() == 0; }, 24));
  wait(2.9);
  EXPECT_FALSE(showsResult());
  EXPECT_EQ(stars(), 18);
  expectLevelEnds(18, 18, 0.2);
}

TEST_F(Phase18Test, BatteriesKeepTheCarGoingPastTheBonusAndSpentThingsAreFreed) {
  start();
  drive(200);
  bool planeSeen = false;
  while (stars() < 104) {
    ASSERT_FALSE(showsResult()) << stars();
    // Weaving shakes off a pumpkin that has come to rest on the bonnet.
    chase("phase18_Battery.png", stepsRun() % 160 < 80 ? 230 : 470);
    if (shows("phase18_plane.png") && !planeSeen) {
      planeSeen = true;
      const std::vector<Seen> layers = all("phase18_[pR][le][ap]*");
      EXPECT_EQ(layers.back().picture, "phase18_plane.png");
      wait(1);
      const Seen before = find("phase18_plane.png");
      step();
      const float course = engine::headingOf(find("phase18_plane.png").centre() - before.centre());
      // The remainder keeps directions on both sides of a full turn close: a difference of 358
      // becomes -2.
      EXPECT_NEAR(std::remainder(before.rotation + 90 - course, 360), 0, 4) << "it points the way it flies";
      snapshot("level18-plane");
    }
    if (stars() > 3 && stars() < 12 && shows("phase18_Battery.png") &&
        std::abs(find("phase18_Battery.png").centre().y - 600) < 6)
      snapshot("level18-play");
    ASSERT_LT(liveBodies(), 12);
  }
  EXPECT_TRUE(planeSeen);
  EXPECT_THAT(heard(), ::testing::IsSupersetOf({"power charge 2.ogg", "accident with car.ogg"}));
  EXPECT_EQ(savedCoins(), 5);
}

TEST_F(Phase18Test, ACarThatIsShovedAsideSoundsOnceAndChangesNothing) {
  constexpr char kTraffic[] = "phase18_Car_[Gp]*";
  start();
  drive(180);
  while (!shows(kTraffic) || find(kTraffic).centre().y > 400) chase("", 740);
  heard();
  while (std::ranges::count(heard(), "accident with car.ogg") == 0) {
    ASSERT_TRUE(shows(kTraffic));
    chase(kTraffic, 0);
  }
  for (int steps = 0; steps < 5; ++steps) chase(kTraffic, 0);
  EXPECT_THAT(heard(), Not(Contains("accident with car.ogg")));
  push(200);
  EXPECT_EQ(roadSpeed(), 18);
}

TEST_F(Phase18Test, ANewBatteryChargesThoughAnOldOneLeavesTheRoadFirst) {
  start();
  while (bars() > 1) driveAndHalt(19, 670);
  ASSERT_EQ(batteries().size(), 2u);
  const float newX = batteries().back().centre().x;
  drive(180);
  while (batteries().size() == 2) chase("", newX);
  // One bar still, so the old battery has left without charging the car, and the next loop can
  // wait for the new one.
  ASSERT_EQ(bars(), 1u) << "the old one was to be missed";
  while (bars() == 1) chase("", newX);
  EXPECT_EQ(bars(), 8u);
}

TEST_F(Phase18Test, ABatteryThatArrivesAsTheCarRollsOutIsTooLate) {
  start();
  while (bars() > 4) driveAndHalt(100, 670);
  while (bars() > 1) driveAndHalt(batteries().empty() ? 0 : 100, 670);
  const float x = batteries().at(0).centre().x;
  // These stops use up power with hardly any road covered, so that the charge runs out just before
  // the battery is reached.
  for (int halts = 0; halts < 7; ++halts) driveAndHalt(0, x);
  drive(200);
  while (bars() == 1) chase("", x);
  ASSERT_EQ(bars(), 0u);
  wait(0.6);
  EXPECT_TRUE(find("phase18_Battery.png").box.intersects(find("phase18_Car_Main.png").box));
  EXPECT_EQ(bars(), 0u);
  EXPECT_THAT(heard(), Not(Contains("power charge 2.ogg")));
}

TEST_F(Phase18Test, APumpkinSoundsOnceAndJamsTheThrottleOnlyUntilTheHalt) {
  Names sounds;
  // Whether a pumpkin lands on the car depends on the run, so the level is started over with the
  // next seed until its sound is heard.
  for (; std::ranges::count(sounds, "insect_ee ha.ogg") == 0; ++options.seed) {
    ASSERT_LT(options.seed, 20u);
    restart();
    start();
    drive(180);
    // heard() hands over its sounds once, so the condition stores them for the outer loop to look
    // at.
    for (int steps = 0; steps < 1200 && std::ranges::count(sounds = heard(), "insect_ee ha.ogg") == 0;
         ++steps)
      chase("phase18_pumpkin.png", 350);
  }
  up(0, kWheel);
  push(200);
  EXPECT_EQ(roadSpeed(), 6);
  EXPECT_THAT(heard(), Not(Contains("insect_ee ha.ogg")));
  up(1, kThrottle);
  wait(1);
  drive(200);
  EXPECT_EQ(roadSpeed(), 18);
}

TEST_F(Phase18Test, TheHintShowsBothSlidesAndTheKnobsWorkUnderAViewScale) {
  openLevel(18);
  askForHint();
  wait(1.5);
  snapshot("level18-hint");
  EXPECT_EQ(all("Indication Hand.png").size(), 2u);
  for (int quarter = 0; quarter < 12; ++quarter) {
    for (const Seen& hand : all("Indication Hand.png")) {
      const Rect& box = hand.box;
      EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= engine::kWindowBox.right() &&
                  box.top() <= engine::kWindowBox.top())
          << "a hand is cut off at " << box.x << ", " << box.y;
    }
    wait(0.25);
  }
  scale("50");
  wait(0.6);
  const Point knob = find("phase18_Cursor_rightLeft.png").centre();
  down(0, knob);
  // At half size, 14 up on the screen is 28 in the level, so the knob goes from 172 to 200, full
  // speed, and the 18 points show as 9.
  move(0, knob + Point{0, 14});
  step(2);
  EXPECT_EQ(roadSpeed(), 9);
}

}  // namespace
}  // namespace marrowpine::testing
