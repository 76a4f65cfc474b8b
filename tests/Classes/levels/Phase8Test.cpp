#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

class Phase8Test : public GameTest {
 protected:
  std::vector<Seen> runners() { return all("Phase8_cocK?.png"); }
  // Flings a hurdle in sight back the way it came, and towards the nearer edge.
  bool swipe(float top = 640) {
    const std::vector<Seen> hurdles = all("Ph8_Hurdles*");
    if (hurdles.empty() || !Rect{0, 0, 1024, 768}.contains(hurdles[0].centre())) return false;
    const Point hurdle = hurdles[0].centre();
    const float heading = runners()[0].rotation;
    Point lean{hurdle.x < 512 ? -4 : 4, hurdle.y < 384 ? -4 : 4};
    if (heading == 0) lean.y = 4;
    down(0, {512, std::min(hurdle.y, top)});
    move(0, hurdle - lean * 30);
    move(0, hurdle);
    up(0, hurdle);
    step();
    return true;
  }
  // A gap in the ground would show black.
  bool groundCoversTheWindow() {
    const engine::Pixels frame = pixels();
    int black = 0;
    for (std::size_t at = 0; at < frame.rgba.size(); at += 4)
      black += frame.rgba[at] + frame.rgba[at + 1] == 0;
    return black < 100;
  }
};

TEST_F(Phase8Test, SwipedHurdlesKeepAllNineRunningThroughEveryTurn) {
  openLevel(8);
  wait(2.5);
  snapshot("level8-start");
  wait(2.5);
  std::vector<float> course = {0};
  int swipes = 0;
  for (const long start = stepsRun(); stepsRun() - start < 8000; step()) {
    const float heading = runners()[0].rotation;
    if (std::fmod(heading, 90) == 0 && heading != course.back()) course.push_back(heading);
    if (stepsRun() % 45 == 0) {
      ASSERT_TRUE(groundCoversTheWindow()) << stepsRun() - start;
    }
    if (!swipe()) continue;
    wait(0.1);
    if (++swipes == 6) snapshot("level8-play");
    wait(0.45);
    ASSERT_EQ(stars(), swipes);
    ASSERT_EQ(runners().size(), 9u);
  }
  EXPECT_THAT(course, ElementsAre(0, -90, 0, 90, 180));
  EXPECT_THAT(heard(), Not(Contains("insect ouch.ogg")));
  expectLevelEnds(8, swipes, 600);
}

TEST_F(Phase8Test, LeftAloneTheyArePushedOffAndTheRaceSoundNeverOutlivesTheResult) {
  for (; options.seed <= 25; ++options.seed) {
    restart();
    openLevel(8);
    ASSERT_TRUE(waitUntil([this] { return showsResult(); }, 900));
    EXPECT_THAT(runners(), IsEmpty());
    wait(0.95);
    EXPECT_THAT(loopingEffects(), IsEmpty());
    expectLevelEnds(8, 0, 0);
  }
}

TEST_F(Phase8Test, TheHintSwipesAHurdleAndThenTheChildCanUnderAViewScale) {
  openLevel(8);
  askForHint();
  wait(6.5);
  snapshot("level8-hint");
  EXPECT_EQ(find("Indication Hand.png").centre(), Point(450, 550));
  EXPECT_EQ(find("Ph8_Hurdles(16).png").centre(), Point(400, 600));
  scale("-80");
  wait(3.1);
  EXPECT_THAT(loopingEffects(), ElementsAre("Cockroach_Race.ogg"));
  wait(0.6);
  EXPECT_TRUE(swipe(400));
  wait(0.6);
  EXPECT_EQ(stars(), 1);
}

}  // namespace
}  // namespace marrowpine::testing
