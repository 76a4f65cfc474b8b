/*
 * Opens the shop by tapping a locked level on the map, buys with stored coins and checks the
 * balance, the Tool flags and the overlays. With too few coins an offer opens a popup over the
 * shop, and the popup leads to the mini-game menu, so up to three overlays lie on top of each
 * other. Many tests tap while one of them is closing, or release two fingers in one frame, since
 * that is when a sale or an overlay could happen twice.
 */
#include "Classes/app/GameState.h"
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

// On the map and in the shop.
constexpr Point kLockedLevel{250, 250};
// Fixed points instead of pictures let a tap land where a button is closing or already gone.
constexpr Point kFirstOffer{212, 562};
constexpr Point kSecondOffer{511, 562};
constexpr Point kCloseShop{953, 709};
constexpr Point kClosePopup{872, 668};
constexpr Point kPlayMiniGames{512, 424};

class ShopTest : public GameTest {
 protected:
  void openShopWith(int coins) {
    set("TotalCoins", coins);
    toMap();
    tap(kLockedLevel);
  }
  // How many of the shop, its popup and the mini-game menu are on screen.
  std::size_t overlays() {
    // Each overlay is counted by one of its pictures. The shop's last page has no next button, so
    // the count holds only on the pages before it.
    return all("nextButton.png").size() + all("shop2_popup.png").size() +
           all("MiniGameLevel_close.png").size();
  }
  // Both fingers go down in one step and up in the next, so the game gets both releases in the
  // same frame, the first finger's before the second's.
  void tapTogether(Point first, Point second) {
    down(0, first);
    down(1, second);
    step();
    up(0, first);
    up(1, second);
    step();
  }
};

TEST_F(ShopTest, SellsALevelOnceForAHundredCoins) {
  openShopWith(200);
  EXPECT_EQ(takeHostCalls().back(), "hideMore");
  tap(kFirstOffer);
  EXPECT_EQ(saved("Tool1"), "true");
  EXPECT_EQ(savedCoins(), 100);
  // Empties the list of sounds, so that the next check hears only the second tap.
  heard();
  tap(kFirstOffer);
  EXPECT_THAT(heard(), IsEmpty());
  wait(0.7);
  EXPECT_EQ(textIn(Rect::around({150, 718}, {10, 10})), "100");
  // One tick for the level sold, and four prices left of the page's five offers.
  EXPECT_EQ(all("right.png").size(), 1);
  EXPECT_EQ(all("100_Coins.png").size(), 4);
  snapshot("shop-bought");

  tap(kSecondOffer);
  EXPECT_EQ(savedCoins(), 0);
  tap(kCloseShop);
  EXPECT_THAT(takeHostCalls(), ElementsAre("showMore"));
  EXPECT_FALSE(shows("Lock.png"));
}

TEST_F(ShopTest, ALevelAndItsPriceAreKeptTogetherThroughAStopAtEachFileOperation) {
  expectKeptWholeThroughAStopAtEachFileOperation(
      [this] { openShopWith(200); }, [this] { tap(kFirstOffer); },
      [this] {
        // The last condition rules out any third balance: 50 coins would make it true while the
        // others are false.
        return allOrNone({saved("Tool1") == "true", savedCoins() == 100, savedCoins() != 200});
      });
}

TEST_F(ShopTest, RefusesAtNinetyNineCoins) {
  openShopWith(99);
  tap(kFirstOffer);
  EXPECT_EQ(textIn(find("shop_coinBord.png").box), "99");
  EXPECT_EQ(savedCoins(), 99);
  EXPECT_EQ(saved("Tool1"), std::nullopt);
}

TEST_F(ShopTest, EachOfferOnItsThreePagesSetsItsOwnFlag) {
  openShopWith(1600);
  int flag = 0;
  // The last offer of each page, which gives pages of five, five and six. Sixteen offers at 100
  // coins use up the 1600 exactly.
  for (const int last : {5, 10, 16}) {
    EXPECT_EQ(shows("privousButton.png"), last > 5);
    EXPECT_EQ(shows("nextButton.png"), last < 16);
    snapshot("shop-to-" + std::to_string(last));
    while (++flag <= last) {
      // The picture's number runs three ahead of the flag: Tool1 shows level 4 and Tool16 level
      // 19.
      tap("LevelScreen_Level (" + std::to_string(flag + 3) + ").png");
      EXPECT_EQ(saved("Tool" + std::to_string(flag)), "true") << flag;
    }
    // The loop above ends one past the page, at 6 after the first. Stepping back lets the next
    // page begin with 6 again.
    --flag;
    // The second press comes while the arrows rest.
    for (int press = 0; press < 2; ++press) {
      tap(Point{950, 384});
      wait(0.6);
    }
  }
  EXPECT_EQ(savedCoins(), 0);
  tap("privousButton.png");
  wait(1.2);
  // One press back from the third page shows the second, whose first offer is flag 6, pictured as
  // level 9.
  EXPECT_NEAR(find("LevelScreen_Level (9).png").centre().x, kFirstOffer.x, 0.1);
}

TEST_F(ShopTest, OnceClosingItSellsNothingAndIsThenFreed) {
  set("TotalCoins", 100);
  toMap();
  // Counted on the bare map, so the same number at the end shows that the closed shop left no node
  // behind.
  const int nodes = liveNodes();
  tap(kLockedLevel);
  tapTogether(kCloseShop, kSecondOffer);
  tap(kSecondOffer);
  EXPECT_EQ(savedCoins(), 100);
  wait(0.6);
  EXPECT_EQ(liveNodes(), nodes);
}

TEST_F(ShopTest, AClosingPopupOpensNoMenuAndIsThenFreed) {
  openShopWith(0);
  const int nodes = liveNodes();
  tap(kFirstOffer);
  tapTogether(kClosePopup, kPlayMiniGames);
  tap(kPlayMiniGames);
  EXPECT_FALSE(shows("MiniGameLevel_close.png"));
  wait(0.6);
  EXPECT_EQ(liveNodes(), nodes);
}

TEST_F(ShopTest, AShopReopenedWhileTheLastOneShrinksSellsFromItsFirstPage) {
  openShopWith(100);
  tap("nextButton.png");
  wait(1.2);
  tap(kCloseShop);
  // A marker that no open page has set. If the shrinking shop still wrote its page, the 3 would be
  // lost in the next step.
  game.Which_Page = 3;
  step();
  EXPECT_EQ(game.Which_Page, 3) << "a closing shop reports no page";
  tap(kLockedLevel);
  tap(kFirstOffer);
  // Had the new shop started on the second page, the same tap would have bought Tool6.
  EXPECT_EQ(saved("Tool1"), "true");
}

TEST_F(ShopTest, TheBackKeyClosesOneOverlayAPress) {
  // Once with no pause, so that taps fall into running animations, and once with time for each to
  // finish.
  for (const double pause : {0.0, 0.6}) {
    openShopWith(0);
    for (const Point button : {kCloseShop, kLockedLevel, kFirstOffer, kClosePopup, kFirstOffer,
                               kPlayMiniGames, Point{115, 700}, kPlayMiniGames}) {
      tap(button);
      wait(pause);
    }
    wait(0.6);
    for (std::size_t open = 3; open > 0; --open) {
      EXPECT_EQ(overlays(), open);
      pressBack();
    }
    EXPECT_EQ(overlays(), 0);
    EXPECT_EQ(screen(), "LevelScreen");
    pressBack();
    EXPECT_EQ(screen(), "HelloWorld");
  }
}

TEST_F(ShopTest, ButtonsReleasedTogetherOpenOneOverlayAndCloseNoneUnderIt) {
  openShopWith(0);
  // Two offers together open one popup. An offer together with the close button opens the popup
  // and leaves the shop open, which again makes two.
  for (const Point second : {kSecondOffer, kCloseShop}) {
    tapTogether(kFirstOffer, second);
    wait(0.6);
    EXPECT_EQ(overlays(), 2);
    pressBack();
  }
  tap(kFirstOffer);
  // The first release opens the menu, and the second must not close the popup beneath it.
  tapTogether(kPlayMiniGames, kClosePopup);
  wait(0.6);
  EXPECT_EQ(overlays(), 3);
}

}  // namespace
}  // namespace marrowpine::testing
