#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

const auto kAdvertisement = ::testing::StartsWith("openURL");

class MiniGameMenuTest : public GameTest {
 protected:
  Names callsOnTapping(const std::string& button) {
    takeHostCalls();
    tap(button);
    return takeHostCalls();
  }
};

TEST_F(MiniGameMenuTest, TellsTheHostWhatSuitsTheScreenBelow) {
  toMainScreen();
  EXPECT_THAT(callsOnTapping("mini-game.png"), ElementsAre(kAdvertisement, "mainScreenFalse", "hideMore", kAdvertisement));
  EXPECT_THAT(callsOnTapping("MiniGameLevel_close.png"), ElementsAre("showMore", "mainScreenTrue"));
  toMap();
  EXPECT_THAT(callsOnTapping("mini-game.png"), ElementsAre("mainScreenFalse", "hideMore"));
  EXPECT_THAT(callsOnTapping("MiniGameLevel_close.png"), ElementsAre(kAdvertisement, "showMore"));
  openMiniGameMenuFromShop();
  EXPECT_THAT(callsOnTapping("MiniGameLevel_close.png"), IsEmpty());
}

TEST_F(MiniGameMenuTest, OpeningRearmsTheHelpPagesAndResetsTheSumGame) {
  set("MyScoreSumOn", 40);
  set("isRestartSum", true);
  toMainScreen();
  tap("mini-game.png");
  for (const char* key : {"SlidingHelp", "SumOnHelp", "BicycleHelp", "ShootJellyHelp", "BubbleHelp", "MatchingHelp"}) {
    EXPECT_EQ(saved(key), "true") << key;
  }
  EXPECT_EQ(saved("MyScoreSumOn"), "0");
  EXPECT_EQ(saved("isRestartSum"), "false");
}

}  // namespace
}  // namespace marrowpine::testing
