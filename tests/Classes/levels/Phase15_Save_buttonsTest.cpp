/*
 * Plays level 15 by sliding the defender under whatever falls towards the water. catchUpTo() does
 * the play: it compares the flying things of two successive looks to see which way they move,
 * steers with finger 0 and lets go once enough stars are earned. On the way it sets fromRight, by
 * which the first test tells when throws come from the other side.
 */
#include <algorithm>

#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

constexpr char kSplash[] = "waterAnimation.png";

class SaveButtons : public GameTest {
 protected:
  Point defender() { return find("phase15_defander.png").centre(); }
  std::vector<Seen> flying() {
    std::vector<Seen> found = look();
    std::erase_if(found, [](const Seen& seen) {
      return !seen.picture.starts_with("phase15_Buttons") && !seen.picture.starts_with("grasshopper");
    });
    return found;
  }
  // Keeps the defender under the lowest thing that is coming down towards the water.
  void catchUpTo(int count) {
    down(0, defender());
    std::vector<Seen> before;
    const auto caught = [&] {
      const std::vector<Seen> now = flying();
      std::optional<Point> lowest;
      // Things are matched by their place in the list, so a look in which their number has changed
      // serves just as the base for the next.
      for (size_t index = 0; now.size() == before.size() && index < now.size(); ++index) {
        const Point place = now[index].centre();
        const Point speed = place - before[index].centre();
        // From (300, 400) to (305, 392) the speed is (5, -8), a fall, and is followed; what rises,
        // is below 270 or is beyond the sides is not.
        if (speed.y >= 0 || place.y < 270 || place.x < 0 || place.x > 1024) continue;
        if (!lowest || place.y < lowest->y) lowest = place;
        fromRight |= speed.x < 0;
      }
      if (lowest) move(0, {lowest->x, 170});
      before = now;
      return stars() >= count;
    };
    ASSERT_TRUE(waitUntil(caught, 300));
    up(0, {});
    step();
  }

  bool fromRight = false;
};

TEST_F(SaveButtons, ThrowsFromBothSidesEarnStarsAndASplashEndsTheLevelOnlyFrom32) {
  openLevel(15);
  wait(2);
  snapshot("level15-start");
  catchUpTo(19);
  EXPECT_FALSE(fromRight);
  EXPECT_THAT(heard(), Contains("button jump.ogg"));
  step(12);
  snapshot("level15-play");
  catchUpTo(28);
  EXPECT_TRUE(fromRight);
  EXPECT_FALSE(shows("Star_red.png"));
  catchUpTo(30);
  EXPECT_TRUE(waitFor("Star_red.png", 0.1));

  // Out of every throw's reach.
  const auto hide = [&] { drag(defender(), {-100, 170}, 30); };
  const auto comeBack = [&] { drag({5, 170}, {500, 170}, 10); };
  hide();
  // From 32 stars a splash ends the level, so the misses that follow have to start below that.
  ASSERT_LT(stars(), 32);
  ASSERT_TRUE(waitFor(kSplash, 5));
  wait(0.25);
  snapshot("level15-splash");
  wait(30);
  EXPECT_LE(liveBodies(), 5);
  ASSERT_EQ(screen(), "Phase15_Save_buttons");

  comeBack();
  catchUpTo(32);
  hide();
  expectLevelEnds(15, stars(), 5);
}

TEST_F(SaveButtons, AThrowFromTheRightAt200StarsBringsTheBonus) {
  openLevel(15);
  wait(2);
  const int coins = savedCoins();
  catchUpTo(199);
  EXPECT_EQ(savedCoins(), coins);
  catchUpTo(200);
  expectLevelEnds(15, stars(), 5);
  EXPECT_EQ(savedCoins(), coins + 5);
}

TEST_F(SaveButtons, TheDefenderFollowsTheFingerThatTookItAndNoOtherUnderAViewScale) {
  openLevel(15);
  scale("80");
  wait(2);
  const Point start = defender();
  drag({800, start.y}, {500, start.y});
  EXPECT_LT(distance(defender(), start), 0.1) << "the touch began beside it";

  down(0, start - Point{60, 20});
  down(1, start);
  // Finger 0 took hold 60 to the left of the middle, yet the defender centres on its x and keeps
  // its own height; finger 1 came second and moves nothing.
  move(0, {700, 600});
  move(1, {100, 200});
  step(10);
  for (int steps = 0; steps < 60; ++steps) {
    ASSERT_LT(distance(defender(), {700, start.y}), 0.5);
    step();
  }
  up(1, {});
  move(0, {100, 200});
  step(2);
  cancel(0);
  step();
  const Point left = defender();
  EXPECT_LT(left.x, 650);
  wait(1);
  EXPECT_LT(distance(defender(), left), 0.1);

  drag(left, {300, 200}, 12);
  EXPECT_NEAR(defender().x, 300, 1) << "nothing still holds it";
}

TEST_F(SaveButtons, TheHintHandSlidesAlongTheWater) {
  openLevel(15);
  wait(2);
  askForHint();
  wait(4.3);
  snapshot("level15-hint");
  // Five seconds after it was asked for, the hand is near 800, and 1.6 seconds later it is gone.
  wait(0.7);
  EXPECT_NEAR(find("Indication Hand.png").centre().x, 800, 15);
  wait(1.6);
  EXPECT_FALSE(shows("Indication Hand.png"));
}

}  // namespace
}  // namespace marrowpine::testing
