/*
 * Checks the menu of mini-games as a layer over another screen: what it tells the host program,
 * what it resets on opening, and whether the screen below sleeps and wakes at the right time. The
 * tests reach the menu from the main screen, the map or the shop, since the expected calls and the
 * state left behind depend on that.
 */
#include "Classes/app/GameState.h"
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

const auto kAdvertisement = ::testing::StartsWith("openURL");

class MiniGameMenuTest : public GameTest {
 protected:
  Names callsOnTapping(const std::string& button) {
    // Drops calls from earlier steps, so that the result holds only what this tap caused.
    takeHostCalls();
    tap(button);
    return takeHostCalls();
  }
};

TEST_F(MiniGameMenuTest, TellsTheHostWhatSuitsTheScreenBelow) {
  toMainScreen();
  EXPECT_THAT(callsOnTapping("mini-game.png"),
              ElementsAre(kAdvertisement, "mainScreenFalse", "hideMore", kAdvertisement));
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
  for (const char* key :
       {"SlidingHelp", "SumOnHelp", "BicycleHelp", "ShootJellyHelp", "BubbleHelp", "MatchingHelp"}) {
    // Read as the stored text, so a flag is "true" and a number "0" in quotes.
    EXPECT_EQ(saved(key), "true") << key;
  }
  EXPECT_EQ(saved("MyScoreSumOn"), "0");
  EXPECT_EQ(saved("isRestartSum"), "false");
}

TEST_F(MiniGameMenuTest, TheHostSleepsAgainAfterEveryGameAndCountsItOnce) {
  toMainScreen();
  for (int plays = 0; plays < 2; ++plays) {
    openMiniGame(4);
    pressBack();
    wait(3);
    // The title would have come in during these three seconds if leaving the game had woken the
    // main screen. The second round shows that it sleeps again.
    EXPECT_FALSE(shows("MainScreen_Title1_10.png")) << "the title came in behind the menu";
  }
  tap("MiniGameLevel_close.png");
  EXPECT_TRUE(waitFor("MainScreen_Title1_10.png", 2));
  EXPECT_EQ(textIn(find("minigameCounter.png").box), "5");
  EXPECT_EQ(saved("RemainingMiniGameToPlay_4"), "2");
}

TEST_F(MiniGameMenuTest, TheBackKeyAfterAGameWakesTheShopsPopupAndLeavesTargetMode) {
  openMiniGameMenuFromShop();
  openMiniGame(4);
  pressBack();
  step(2);
  // The first back key leaves only the game, so the shop's mode must last until the second one
  // closes the menu.
  EXPECT_TRUE(game.isComeFromToolsShopScreen);
  pressBack();
  EXPECT_FALSE(game.isComeFromToolsShopScreen);
  set("TotalCoins", 60);
  step();
  // The coins were changed behind the popup's back; it shows 60 only if it is running again.
  EXPECT_EQ(textIn(find("shop_coinBord.png").box), "60");
  tap("close-button.png");
  wait(0.6);
  EXPECT_FALSE(shows("shop2_popup.png"));
}

}  // namespace
}  // namespace marrowpine::testing
