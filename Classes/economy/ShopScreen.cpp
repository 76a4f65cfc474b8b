/*
 * Builds the pages from one table of slots and keeps for each slot an offer that ties a level to
 * its button, price tag and tick. A tap on an offer opens the popup when the coins fall short;
 * otherwise it buys the level, and checkInapp() redraws tags and ticks from what is owned. Two
 * pieces of game-wide state steer the taps: Which_Page says whose buttons answer, and isShopOpen_2
 * holds off purchases, arrows and the close button while the popup is up.
 */
#include "Classes/economy/ShopScreen.h"

#include "Classes/app/Sound.h"
#include "Classes/bridge/demoClass.h"
#include "Classes/economy/LabelCoins.h"
#include "Classes/economy/QVRCoinInapp.h"
#include "Classes/economy/QVRRewards.h"
#include "Classes/economy/ShopScreen2.h"
#include "Classes/shell/LevelButton.h"
#include "Classes/ui/ShrinkAway.h"

namespace marrowpine {
namespace {

constexpr int kPrice = 100;
constexpr int kPages = 3;
constexpr int kControlsZ = 100;

// The position is in the page's space, but priceX is in the button's own, because the price tag is
// a child of the button.
struct Slot {
  int level;
  int page;
  Point position;
  float priceX;
};

// Pages count from 1. Each level here must be in the level table, since createPages() uses the
// result of findLevel() without a test for null.
constexpr Slot kSlots[] = {
    {5, 1, {212, 562}, 166},  {6, 1, {511, 562}, 126},  {7, 1, {799, 562}, 126},  {8, 1, {396, 245}, 126},
    {9, 1, {694, 245}, 156},  {10, 2, {212, 562}, 126}, {11, 2, {511, 562}, 156}, {12, 2, {799, 562}, 136},
    {13, 2, {396, 245}, 166}, {14, 2, {694, 245}, 166}, {15, 3, {212, 562}, 156}, {16, 3, {511, 562}, 156},
    {17, 3, {799, 562}, 156}, {18, 3, {212, 245}, 166}, {19, 3, {511, 245}, 176}, {20, 3, {799, 245}, 176},
};

}  // namespace

void ShopScreen::init() {
  setTouchEnabled(true);
  setBackKeyEnabled(true);
  addButton("PopUp_Bg.png", kWindowCentre)->setOpacity(100);
  add(LabelCoins::create({130, 714}, {150, 718}), LabelCoins::kZ);

  pages_ = add(PagedScrollLayer::create(createPages(), 0, kWindowBox), 20);
  next_ = addButton(
      "nextButton.png", {950, 384}, [this] { turnPage(1); }, kControlsZ);
  previous_ = addButton(
      "privousButton.png", {100, 384}, [this] { turnPage(-1); }, kControlsZ);
  // Both arrows must exist by now, and createPages() must have filled the offers before
  // checkInapp() goes through them.
  showArrowsFor(1);
  addButton(
      "close-button.png", {953, 709}, [this] { close(); }, kControlsZ);
  checkInapp();
}

std::vector<Ref<Layer>> ShopScreen::createPages() {
  std::vector<Ref<Layer>> pages(kPages);
  for (auto& page : pages) {
    page = Layer::create();
    page->addSprite("shop1_bg.jpg", kWindowCentre);
  }
  for (const Slot& slot : kSlots) {
    const LevelEntry* level = findLevel(slot.level);
    // The button keeps an index and not a reference, because offers_ is still growing and may move
    // its elements. The size before the push_back below is the index this offer will get: 0 for
    // level 5.
    const auto button =
        createLevelButton(*level, [this, index = offers_.size()] { buttonTouch(offers_[index]); });
    pages[slot.page - 1]->add(Menu::create(), slot.position)->add(button);
    const auto price = button->addSprite("100_Coins.png", {slot.priceX, -20}, 1);
    const auto tick = button->addSprite("right.png", {171, 108}, 1);
    tick->setScale(2);
    offers_.push_back({level, slot.page, button, price, tick});
  }
  return pages;
}

void ShopScreen::buttonTouch(const Offer& offer) {
  if (game.isShopOpen_2 || offer.page != game.Which_Page || !offer.level->locked()) return;
  playClick();
  // Exactly 100 coins are enough, and leave a balance of 0.
  if (QVRRewards::getCoins() < kPrice) {
    game.isShopOpen_2.open(add(ShopScreen2::create(), kControlsZ));
    return;
  }
  offer.button->run(sequence(scaleTo(0.2, 1.3f), scaleTo(0.1, 0.9f), scaleTo(0.3, 1)));
  // The level and its price go to the file together: it is never bought for nothing, nor paid for twice.
  settings().batch([&] {
    QVRCoinInapp::PurchaseCoinInapp(offer.level->lock);
    QVRRewards::DeductCoins(kPrice);
  });
  checkInapp();
}

void ShopScreen::checkInapp() {
  for (const Offer& offer : offers_) {
    const bool forSale = offer.level->locked();
    offer.price->setVisible(forSale);
    offer.tick->setVisible(!forSale);
  }
}

void ShopScreen::turnPage(int by) {
  if (game.isShopOpen_2) return;
  playClick();
  // The arrows rest for 1.1 seconds, so that a second tap cannot ask for another page while the
  // first turn is under way. From page 2, a step of 1 asks for page 3 and hides the next arrow.
  enableButton(false);
  run(sequence(delay(1.1), call([this] { enableButton(true); })));
  const int page = game.Which_Page + by;
  if (page < 1 || page > kPages) return;
  pages_->GoToPage(page);
  showArrowsFor(page);
}

void ShopScreen::showArrowsFor(int page) {
  previous_->setVisible(page > 1);
  next_->setVisible(page < kPages);
}

void ShopScreen::enableButton(bool enabled) {
  next_->setEnabled(enabled);
  previous_->setEnabled(enabled);
}

void ShopScreen::close() {
  if (game.isShopOpen_2) return;
  // The shop is let go of before it shrinks, not after, so the half second of animation does not
  // hold up the next one.
  game.isShopOpen.forget();
  demoClass::QVRPromotion_ShowMoreButton();
  playClick();
  // Which_Page now belongs to the next shop, which may open before this one is gone.
  pages_->stopReportingPage();
  shrinkAway(*this, 0.5);
}

void ShopScreen::touchesEnded(Touches touches) {
  constexpr const char* kRule = "============================================";
  if (game.Touch_Tap == Gesture::Tap) debugLog("%d", game.Which_Page);
  debugLog(kRule);
  debugLog("point(POSX*%2.0f,POSY*%2.0f)", touches.front().position.x, touches.front().position.y);
  debugLog(kRule);
}

// With nothing over it, the map has heard the key first and removed the shop.
void ShopScreen::backKeyPressed() {
  // A mini-game menu lies above the popup and must go first, so the key is left to the popup's own
  // handler; otherwise one press would take away both.
  if (game.isPopupMinigame || !game.isShopOpen_2) return;
  debugLog("key back call shopScreen");
  game.isShopOpen_2.remove();
}

}  // namespace marrowpine
