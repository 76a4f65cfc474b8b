/*
 * Plays level 6, where insects walk to the food in the middle of the window and carry it off
 * unless they are tapped. One test taps them as they come near and checks that the plate stays
 * full; another leaves them alone and times the thefts over many seeds. The last checks that
 * tapping during the hint earns nothing and that taps still land when the view is scaled.
 */
#include <set>

#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

class Phase6Test : public GameTest {
 protected:
  // Those that walk towards the food and have come within `reach` of it.
  std::vector<Seen> approaching(float reach) {
    std::vector<Seen> insects = all("LevelScreen_*");
    std::erase_if(insects, [reach](const Seen& insect) {
      const Point toFood = engine::kWindowCentre - insect.centre();
      return toFood.length() > reach ||
             std::abs(std::remainder(engine::headingOf(toFood) - insect.rotation, 360)) > 5;
    });
    return insects;
  }
  long piecesOnThePlate() {
    const std::vector<Seen> food = all("Food*");
    // Demands the exact centre, so a piece stops counting as soon as it is moved.
    return std::ranges::count(food, engine::kWindowCentre, &Seen::centre);
  }
};

TEST_F(Phase6Test, AWatchfulChildKeepsTheFoodAndEachChasePaysOnce) {
  openLevel(6);
  wait(2.6);
  snapshot("level6-start");
  wait(3);
  int chased = 0;
  while (chased < 40) {
    ASSERT_TRUE(waitUntil([this] { return !approaching(200).empty(); }, 20));
    if (chased == 12) snapshot("level6-play");
    const Point insect = approaching(200)[0].centre();
    heard();
    tap(insect);
    // One tap may chase several insects that are close together, so the payment is counted by its
    // sounds and not taken to be one.
    const long paid = std::ranges::count(heard(), "button drag.ogg");
    ASSERT_GE(paid, 1);
    chased += static_cast<int>(paid);
    // The same spot again: an insect that has been chased must not pay twice.
    tap(insect);
    ASSERT_EQ(stars(), chased);
  }
  EXPECT_EQ(piecesOnThePlate(), 4);
  expectLevelEnds(6, chased, 40);
}

TEST_F(Phase6Test, LeftAloneThePiecesLeaveOneASecondAtMostWhicheverWereLaid) {
  std::set<std::string> topPieces;
  for (; options.seed <= 40; ++options.seed) {
    restart();
    openLevel(6);
    topPieces.insert(find("Food*").picture);
    long lastTheft = 0;
    for (long left = 3; left >= 0; --left) {
      // Waits for the exact number, so two pieces taken in the same step would skip a value and
      // fail the test.
      ASSERT_TRUE(waitUntil([&] { return piecesOnThePlate() == left; }, 20));
      EXPECT_GE(stepsRun() - lastTheft, 60);
      lastTheft = stepsRun();
    }
    wait(2.9);
    EXPECT_FALSE(showsResult());
    expectLevelEnds(6, 0, 0.2);
    // Goes on through the seeds until seven different pieces have been seen on top.
    if (topPieces.size() == 7) break;
  }
  EXPECT_EQ(topPieces.size(), 7u);
}

TEST_F(Phase6Test, TheHintChasesAnAntWithoutAStarAndTapsCountUnderAViewScale) {
  openLevel(6);
  askForHint();
  wait(7);
  snapshot("level6-hint");
  EXPECT_EQ(find("Indication Hand.png").centre(), Point(350, 334));
  EXPECT_EQ(find("LevelScreen_Ant?.png").centre(), Point(312, 384));
  tap("LevelScreen_Ant?.png");
  scale("60");
  wait(2);
  EXPECT_EQ(stars(), 0);
  const auto walker = [this] { return all("LevelScreen_*"); };
  ASSERT_TRUE(
      waitUntil([&] { return !walker().empty() && engine::kWindowBox.contains(walker()[0].centre()); }, 4));
  tap(walker()[0].centre());
  EXPECT_GE(stars(), 1);
}

}  // namespace
}  // namespace marrowpine::testing
