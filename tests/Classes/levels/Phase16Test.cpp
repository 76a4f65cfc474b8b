/*
 * Leads the bee of level 16 to numbered flowers on a meadow larger than the window. flowers()
 * finds the numbers on the screen, lead() holds a finger towards one of them until a given sound
 * comes, and visit() waits for the sound of that number. Since the meadow scrolls, lead() looks
 * the place up again for each move.
 */
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

class Phase16Test : public GameTest {
 protected:
  // The numbers still to find, each with its flower's place, also beyond the window's edge.
  std::map<int, Point> flowers() {
    std::map<int, Point> found;
    const std::vector<Seen> seen = look();
    for (std::size_t index = 1; index < seen.size(); ++index) {
      // A number comes right after its flower in the list; the check that its centre lies on that
      // flower keeps out other labels that happen to follow one.
      if (seen[index].text && seen[index - 1].picture.starts_with("Phase16_Flower") &&
          seen[index - 1].box.contains(seen[index].centre())) {
        found[std::stoi(*seen[index].text)] = seen[index - 1].centre();
      }
    }
    return found;
  }
  // Keeps the finger on the flower, or at the edge behind which it lies, until the sound comes.
  bool lead(int number, const std::function<bool(const std::string&)>& awaited) {
    // Drops what was heard before, so that an old sound cannot end the wait.
    heard();
    down(0, {512, 384});
    return waitUntil(
        [&] {
          // Asked first, because a found number is gone from flowers() and at() would throw.
          if (std::ranges::any_of(heard(), awaited)) return true;
          const Point flower = flowers().at(number);
          // A flower at x 1500 puts the finger at 1023, just inside the window, and holding it
          // there brings the flower nearer.
          move(0, {std::clamp(flower.x, 1.f, 1023.f), std::clamp(flower.y, 1.f, 767.f)});
          return false;
        },
        45);
  }
  bool visit(int number) {
    return lead(number, [number](const std::string& sound) {
      return sound == std::to_string(number) + ".number.ogg";
    });
  }
};

TEST_F(Phase16Test, TheMeadowScrollsToEachNumberInTurnAndEveryRoundHasItsFullTime) {
  openLevel(16);
  wait(1.1);
  snapshot("level16-start");
  int found = 0;
  for (int round = 1; round <= 5; ++round) {
    const int count = static_cast<int>(flowers().size());
    ASSERT_GE(count, 3);
    if (round == 4) scale("90");
    for (int number = 1; number <= count; ++number, ++found) {
      ASSERT_TRUE(visit(number)) << number;
      if (found == 1) wait(1.5), snapshot("level16-play");
    }
    const float left = clock();
    wait(1);
    snapshot("level16-cleared");
    wait(2.4);
    // The clock rests between the last find and the next round, here through 3.4 seconds.
    EXPECT_EQ(clock(), left);
    EXPECT_EQ(stars(), found);
    wait(0.7);
  }
  wait(49.3);
  EXPECT_FALSE(showsResult());
  expectLevelEnds(16, found, 0.2);
}

TEST_F(Phase16Test, AWrongFlowerIsReportedOnceAndAFindInTheLastMomentCounts) {
  openLevel(16);
  wait(1.1);
  const auto disapproves = [](const std::string& sound) {
    return sound == "Oops.ogg" || sound == "thats wrong.ogg" || sound == "try again.ogg";
  };
  ASSERT_TRUE(lead(2, disapproves));
  EXPECT_TRUE(shows("phase2_Wrong_sign.png"));
  const Point bee = find("phase16_main_char?.png").centre();
  for (int moves = 0; moves < 63; ++moves) move(0, bee), step();
  EXPECT_THAT(heard(), IsEmpty());

  // A finger that rests judges nothing, so the bee can wait on the first flower.
  while (distance(flowers().at(1), find("phase16_main_char?.png").centre()) > 5) {
    down(0, {std::clamp(flowers().at(1).x, 1.f, 1023.f), std::clamp(flowers().at(1).y, 1.f, 699.f)});
    step(5);
    ASSERT_FALSE(showsResult());
  }
  cancel(0);
  ASSERT_TRUE(waitUntil([this] { return clock() < 0.4; }, 50));
  EXPECT_EQ(stars(), 0);
  // Even a drag that ends where it began moves the finger, and that is what gets the flower
  // judged.
  drag(flowers().at(1), flowers().at(1), 1);
  expectLevelEnds(16, 1, 0.3);
}

TEST_F(Phase16Test, TouchComesOnOnlyAsTheHintEnds) {
  openLevel(16);
  askForHint();
  wait(2.6);
  snapshot("level16-hint");
  EXPECT_EQ(find("Indication Hand.png").centre(), Point(450, 450));
  down(0, {512, 384});
  wait(1.4);
  EXPECT_LT(distance(find("phase16_main_char?.png").centre(), {200, 300}), 0.1);
  // The same touch that was ignored during the hint now brings the bee 10 nearer in both
  // directions.
  down(0, {512, 384});
  step(11);
  EXPECT_LT(distance(find("phase16_main_char?.png").centre(), {210, 310}), 0.1);
}

}  // namespace
}  // namespace marrowpine::testing
