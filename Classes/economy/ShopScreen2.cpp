/*
 * Shows the running balance and opens the mini-game menu on top of itself. While isPopupMinigame
 * is set, the close button does nothing and the back key removes the menu; without it, closing
 * lets go of isShopOpen_2, which gives the shop below its buttons back.
 */
#include "Classes/economy/ShopScreen2.h"

#include "Classes/app/HostScreen.h"
#include "Classes/app/Sound.h"
#include "Classes/economy/QVRRewards.h"
#include "Classes/locale/Language.h"
#include "Classes/minigames/MiniGame_LevelScreen.h"
#include "Classes/ui/ShrinkAway.h"

namespace marrowpine {

void ShopScreen2::init() {
  setBackKeyEnabled(true);
  setTouchEnabled(true);
  addButton("PopUp_Bg.png", kWindowCentre)->setOpacity(100);
  addSprite("shop2_popup.png", kWindowCentre);
  balance_ = addSprite("shop_coinBord.png", {512, 590})
                 ->add(Label::create("", {.font = "DEBUSSY", .size = 50, .fit = {260, 0}}), {240, 41});

  const std::string invitation = QvrMultiLanguageString("PlayMiniGame");
  const float size = game.LanguageID == kJapanese ? 32 : 40;
  addButton("shop2_play-mini-games.png", {512, 424}, [this] {
    miniGame();
  })->add(Label::create(invitation, {.font = "DEBUSSY", .size = size, .fit = {430, 0}}), {247, 47});
  addButton("close-button.png", {872, 668}, [this] { close(); });

  // The label is created empty, so it is filled once here; the reading on every step then picks up
  // coins that arrive later.
  UpdateCoin();
  everyStep(&ShopScreen2::UpdateCoin);
}

void ShopScreen2::UpdateCoin() { balance_->setText(std::to_string(QVRRewards::getCoins())); }

void ShopScreen2::miniGame() {
  game.isComeFromToolsShopScreen = true;
  // Effects are stopped before the click is played, or the click would be cut off too.
  audio().stopAllEffects();
  playClick();
  game.isPopupMinigame.open(add(MiniGame_LevelScreen::create(), 5000));
}

void ShopScreen2::close() {
  if (game.isPopupMinigame) return;
  game.isShopOpen_2.forget();
  playClick();
  shrinkAway(*this, 0.5);
}

void ShopScreen2::touchesMoved(Touches touches) {
  debugLog("POSX*%.0f,POSY*%.0f", touches.front().position.x, touches.front().position.y);
}

// With no menu over it, the shop has heard the key first and removed this popup.
void ShopScreen2::backKeyPressed() {
  // Undoes miniGame(): the menu goes, the flag is cleared and the popup runs on with its children.
  if (!game.isPopupMinigame) return;
  debugLog("Minigame close from shopscreen2");
  game.isPopupMinigame.remove();
  game.isComeFromToolsShopScreen = false;
  resumeWithChildren(*this);
}

}  // namespace marrowpine
