#include <map>

#include "engine/render/Picture.h"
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
    return black == 0;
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
    // Most closely as the road turns right round, when one of its corners passes the window's.
    if (stepsRun() % 45 == 0 || (heading > 90 && heading < 180 && stepsRun() % 3 == 0)) {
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

// The road's pieces meet out of step: a tile's edge may lie across another's edge, its middle or a line 128
// in from its top or bottom, and either piece may be shifted along that line. So the tiles are plain there,
// and of one shade, on all sides.
TEST_F(Phase8Test, TheGroundIsPlainWhereverThePiecesOfTheRoadMayMeet) {
  openLevel(8);
  const std::vector<int> rows = {0, 128, 768, 1408, 1535};
  std::optional<engine::Colour> grass;
  const auto differs = [&](const std::uint8_t* pixel, int by) {
    return std::abs(pixel[0] - grass->r) > by || std::abs(pixel[1] - grass->g) > by ||
           std::abs(pixel[2] - grass->b) > by;
  };
  for (const char* tile : {"phase8_bg1.jpg", "phase8_bg2.jpg"}) {
    const engine::Pixels ground = engine::Picture::load(tile)->pixels();
    ASSERT_EQ(ground.width, 2048);
    ASSERT_EQ(ground.height, 1536);
    const auto at = [&](int x, int y) { return &ground.rgba[std::size_t{4} * (y * ground.width + x)]; };
    if (!grass) {
      // The colour most often seen along the top.
      std::map<std::array<std::uint8_t, 3>, int> seen;
      for (int x = 0; x < ground.width; ++x) ++seen[{at(x, 0)[0], at(x, 0)[1], at(x, 0)[2]}];
      const auto [r, g, b] =
          std::ranges::max_element(seen, {}, [](const auto& each) { return each.second; })->first;
      grass = engine::Colour{r, g, b};
    }
    for (const int middle : rows) {
      for (int y = std::max(0, middle - 3); y <= std::min(1535, middle + 3); ++y) {
        int things = 0;
        int shaded = 0;
        for (int x = 0; x < ground.width; ++x) {
          things += differs(at(x, y), 36);
          shaded += differs(at(x, y), 4);
        }
        EXPECT_EQ(things, 0) << tile << " has something on row " << y;
        EXPECT_LT(shaded, ground.width / 4) << tile << " changes its shade on row " << y;
      }
    }
    for (const int x : {0, 2047}) {
      int things = 0;
      for (int y = 0; y < ground.height; ++y) things += differs(at(x, y), 36);
      EXPECT_EQ(things, 0) << tile << " has something on column " << x;
    }
  }
}

}  // namespace
}  // namespace marrowpine::testing
