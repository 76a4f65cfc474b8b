/*
 * Runs timed actions on a node, a progress clock and a sprite, moves time on by a counted number
 * of steps and compares the state reached. Sixty steps make one second, so a duration in seconds
 * translates into a count of steps. Where the order of callbacks matters, they push numbers into a
 * list kept by the fixture.
 */
#include "engine/scene/RadialProgress.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class ActionTest : public EngineFixture {
 protected:
  Ref<Node> node = stage->add(Node::create());
  std::vector<int> calls;

  Action note(int number) {
    return call([this, number] { calls.push_back(number); });
  }
};

TEST_F(ActionTest, EndsOnTimeAndExactlyOnItsTarget) {
  const auto clock = stage->add(RadialProgress::create("Time_Yellow.png"));
  node->setPosition({0.1, 77.7});
  node->run(spawn(moveTo(0.7, {333.3, 0.3}), scaleTo(0.7, 0.3f), fadeOut(0.7), rotateTo(0.7, 0.1f)));
  clock->run(progressFromTo(0.7, 99.999f, 0));
  // 0.7 seconds are 42 steps, so after 41 the clock must still show something.
  step(41);
  EXPECT_GT(clock->percent(), 0);
  step();
  EXPECT_EQ(clock->percent(), 0);
  // Exact equality asks the last step to land on the target itself; a sum of 42 rounded increments
  // could miss it.
  EXPECT_EQ(node->position(), Point(333.3, 0.3));
  EXPECT_EQ(node->scaleX(), 0.3f);
  EXPECT_EQ(node->rotation(), 0.1f);
  EXPECT_EQ(node->opacity(), 0);
  EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionTest, StepsShorterThanAFrameAllApplyInOrder) {
  // The durations add up to 0.002 seconds, well within one step of 1/60, yet moveBy has to start
  // where moveTo ended: 5 + 1 gives 6.
  node->run(sequence(note(1), moveTo(0.001, {5, 5}), note(2), moveBy(0, {1, 0}), fadeOut(0.001), note(3)));
  step();
  EXPECT_THAT(calls, ElementsAre(1, 2, 3));
  EXPECT_EQ(node->position(), Point(6, 5));
}

TEST_F(ActionTest, MovesAddUpUnlessTheyOverride) {
  node->run(moveTo(1, {60, 0}));
  node->run(moveBy(1, {0, 120}));
  step(30);
  // Half way the two moves have given (30, 60). The jump is kept, and the second half adds the
  // same again: 1030 and 1060.
  node->setPosition({1000, 1000});
  step(30);
  EXPECT_LT(distance(node->position(), {1030, 1060}), 0.01);

  node->run(sendTo(1, {0, 0}));
  step(30);
  node->run(sendTo(1, {200, 300}));
  step(60);
  EXPECT_EQ(node->position(), Point(200, 300));
}

TEST_F(ActionTest, RotateToTakesTheShortWay) {
  const struct {
    // A tie of 180 degrees passes 90 whichever sign the target has, and 720 counts as 0, so the
    // way to -90 passes -45.
    float from, to, halfWay;
  } kCases[] = {{350, 10, 0}, {10, 350, 0}, {0, 180, 90}, {0, -180, 90}, {720, -90, -45}};
  for (const auto& turn : kCases) {
    node->setRotation(turn.from);
    node->run(rotateTo(1, turn.to));
    step(30);
    EXPECT_NEAR(std::remainder(node->rotation() - turn.halfWay, 360), 0, 0.01)
        << turn.from << " to " << turn.to;
    step(30);
    EXPECT_EQ(node->rotation(), turn.to);
  }
}

TEST_F(ActionTest, SplinePassesEachPointAtEqualTimes) {
  node->run(splineThrough(3, {{10, 0}, {100, 0}, {100, 100}, {0, 100}}));
  step(60);
  EXPECT_LT(distance(node->position(), {100, 0}), 0.01);
  step(30);
  // Midway between the second and third points a Catmull-Rom curve gives x = (-10 + 9 * 100 + 9 *
  // 100 - 0) / 16 = 111.875.
  EXPECT_LT(distance(node->position(), {111.875, 50}), 0.01);
  step(90);
  EXPECT_EQ(node->position(), Point(0, 100));
}

TEST_F(ActionTest, EasingsOvershootOrBounceAndStillArrive) {
  const struct {
    Ease ease;
    bool below, above;
  } kCases[] = {{Ease::BackIn, true, false},
                {Ease::BackOut, false, true},
                {Ease::BackInOut, true, true},
                {Ease::BounceOut, false, false}};
  for (const auto& each : kCases) {
    node->setPosition({});
    node->run(eased(each.ease, moveTo(1, {100, 0})));
    float least = 0, most = 0, longestStride = 0;
    while (node->hasActions()) {
      const float before = node->position().x;
      step();
      least = std::min(least, node->position().x);
      most = std::max(most, node->position().x);
      longestStride = std::max(longestStride, std::abs(node->position().x - before));
    }
    EXPECT_EQ(least < -5, each.below);
    EXPECT_EQ(most > 105, each.above);
    EXPECT_LT(longestStride, 10);
    EXPECT_EQ(node->position().x, 100);
  }
}

TEST_F(ActionTest, RepeatsCarryTheirRemainder) {
  node->run(forever(sequence(delay(0.07), note(0))));
  // 0.07 seconds are 4.2 steps. Rounds that dropped their remainder would take 5 steps each and
  // give 84 calls instead of 420 / 4.2 = 100.
  step(7 * 60);
  EXPECT_EQ(calls.size(), 100u);
}

TEST_F(ActionTest, AnimationShowsEachFrameAndStaysOnTheLast) {
  const auto sprite = stage->addSprite("loading1.png", {});
  sprite->run(animate(0.2, {"loading1.png", "loading2.png", "Star.png"}));
  const Size size = sprite->size();
  step(11);
  EXPECT_EQ(sprite->picture(), "loading1.png");
  step();
  EXPECT_EQ(sprite->picture(), "loading2.png");
  step(100);
  EXPECT_EQ(sprite->picture(), "Star.png");
  EXPECT_EQ(sprite->size(), size);
}

TEST_F(ActionTest, ACallbackMayStopOrRemoveItsOwnNode) {
  // Stopping from inside the callback ends its own sequence and also the note(2) started after it,
  // so neither 1 nor 2 is recorded.
  node->run(sequence(call([this] { node->stopAllActions(); }), note(1)));
  node->run(note(2));
  const int before = Node::liveCount();
  stage->add(Node::create())->run(sequence(note(3), removeSelf(), note(4)));
  step();
  EXPECT_THAT(calls, ElementsAre(3));
  EXPECT_EQ(Node::liveCount(), before);
}

}  // namespace
}  // namespace engine
