/*
 * Plays level 10, in which one of nine buttons differs from the others and has to be tapped for a
 * star. The fixture finds that button by comparing picture names, so the tests can win each turn,
 * miss on purpose or check where the hint points. From the fifteenth turn on, buttons are alike by
 * family and no longer by picture.
 */
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

class Phase10Test : public GameTest {
 protected:
  // The buttons that have no like, or those that have. Later on, a whole family counts as alike.
  std::vector<Seen> buttons(bool odd, bool byFamily = false) {
    // The look is the digit after the bracket in the picture's name. By family it picks a letter
    // from the string: 1 and 2 give h, 3 to 6 give d, 7 to 9 give s.
    const auto look = [byFamily](const Seen& button) {
      const char picture = button.picture[button.picture.find('(') + 1];
      return byFamily ? "-hhddddsss"[picture - '0'] : picture;
    };
    const std::vector<Seen> nine = all("Phase10_Buttons*");
    EXPECT_EQ(nine.size(), 9u);
    std::vector<Seen> found;
    for (const Seen& button : nine) {
      // A look that occurs once belongs to the odd button. The comparison with the flag then picks
      // either that one or all the rest.
      if ((std::ranges::count(nine, look(button), look) == 1) == odd) found.push_back(button);
    }
    return found;
  }
  std::size_t greenLights() { return all("Phase10_Green_light.png").size(); }
};

TEST_F(Phase10Test, EveryTurnHasExactlyOneOddButtonAndTheFifteenthIsShorterAndMixed) {
  openLevel(10);
  wait(1.6);
  snapshot("level10-start");
  for (int turn = 1; turn <= 40; ++turn) {
    if (turn == 20) scale("80");
    if (turn == 3 || turn == 16) {
      wait(8);
      snapshot(turn == 3 ? "level10-play" : "level10-mixed");
    }
    EXPECT_EQ(shows("Time_Red.png"), turn >= 15);
    const std::vector<Seen> odd = buttons(true, turn >= 15);
    ASSERT_EQ(odd.size(), 1u) << turn;
    heard();
    tap(odd[0].centre());
    // Turns 1, 4, 7 and so on bring one sound more than the others.
    EXPECT_EQ(heard().size(), turn % 3 == 1 ? 3u : 2u) << "praise in turn " << turn;
    wait(4);
    ASSERT_EQ(stars(), turn);
  }
  wait(14.3);
  EXPECT_EQ(greenLights(), 5u);
  EXPECT_FALSE(showsResult());
  expectLevelEnds(10, 40, 0.3);
}

TEST_F(Phase10Test, WrongTapsCostNothingAndTheLightsFollowTheClock) {
  openLevel(10);
  wait(2.5);
  for (std::size_t lit = 0; lit < 5; ++lit) {
    EXPECT_EQ(greenLights(), lit);
    tap(buttons(false)[lit].centre());
    EXPECT_TRUE(shows("phase2_Wrong_sign.png"));
    // The clock loses 20 in the four seconds between two lights, so it stands near 92, 72, 52, 32
    // and 12.
    EXPECT_NEAR(clock(), 92 - 20.0 * static_cast<double>(lit), 1.5);
    if (lit < 4) wait(4);
  }
  expectLevelEnds(10, 0, 2.5);
}

TEST_F(Phase10Test, TheHintPointsAtTheOddButtonWithTouchOffUntilItIsOver) {
  openLevel(10);
  askForHint();
  wait(3.6);
  snapshot("level10-hint");
  const Point odd = buttons(true).at(0).centre();
  EXPECT_EQ(find("Indication Hand.png").centre(), odd + Point(50, -30));
  tap(odd);
  wait(1);
  EXPECT_EQ(stars(), 0);
  // The same point that gave nothing during the hint now earns the star, so only the lock on touch
  // had stopped it.
  tap(odd);
  wait(0.6);
  EXPECT_EQ(stars(), 1);
}

}  // namespace
}  // namespace marrowpine::testing
