// One child's first day, from an empty settings file, with nothing set by hand.
#include "tests/support/MiniGameTest.h"

namespace marrowpine::testing {
namespace {

constexpr int kBicycleGame = 3;
constexpr Point kJoinButtons{250, 550};
constexpr Point kPicnic{750, 250};
constexpr Point kPicnicOffer{511, 562};

class JourneyTest : public MiniGameTest {
 protected:
  JourneyTest() : MiniGameTest(kBicycleGame) {}
};

TEST_F(JourneyTest, FromTheFirstBonusToABoughtLevelAndEverythingKeptAfterARestart) {
  ASSERT_TRUE(waitFor("Rewards_TODAY.png", 6));
  tap("Rewards_TODAY.png");
  wait(1.5);
  EXPECT_EQ(savedCoins(), 10);

  toMap();
  tap(kJoinButtons);
  wait(2.1);
  const Seen half = find("phase2_cropButton[1-9]*_1.png");
  // The two halves' names differ only after the last underscore, so cutting there finds the
  // partner: phase2_cropButton3_1.png is dragged onto phase2_cropButton3_2.png.
  drag(half.centre(), find(half.picture.substr(0, half.picture.rfind('_')) + "_2.png").centre());
  expectLevelEnds(2, 1, 20);

  // The picnic is locked, and ten coins do not buy it.
  toMap();
  tap(kPicnic);
  tap(kPicnicOffer);
  tap("shop2_play-mini-games.png");
  // Ten runs at most, so that runs which pay nothing end in the failed check below and not in an
  // endless loop.
  for (int runs = 0; savedCoins() < 100 && runs < 10; ++runs) {
    startGame();
    waitForGameOver();
    wait(2);
    quitGame();
  }
  ASSERT_EQ(savedCoins(), 110);
  pressBack();
  pressBack();
  // The same tap that bought nothing with ten coins now takes the price: 110 - 100 leaves 10.
  tap(kPicnicOffer);
  EXPECT_EQ(savedCoins(), 10);
  pressBack();

  tap(kPicnic);
  ASSERT_EQ(screen(), "Phase6");
  wait(3.1);
  tap("LevelScreen_Ant?.png");
  expectLevelEnds(6, 1, 30);

  restart();
  ASSERT_TRUE(waitForScreen("HelloWorld", 6));
  wait(1);
  EXPECT_FALSE(shows("Rewards_POPUP.png"));
  EXPECT_EQ(textIn(find("coin_bord.png").box), "10");
  EXPECT_EQ(textIn(find("minigameCounter.png").box), "5");
  toMap();
  // Each level's text is read 52 left of and 67 below the place tapped: for the first, in a box of
  // 30 x 30 around (198, 483).
  for (const Point level : {kJoinButtons, kPicnic})
    EXPECT_EQ(textIn(Rect::around(level - Point{52, 67}, {30, 30})), "1");
  tap(kPicnic);
  EXPECT_EQ(screen(), "Phase6");
}

}  // namespace
}  // namespace marrowpine::testing
