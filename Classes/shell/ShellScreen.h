// What the main screen and the level map share: the language and mini-game buttons, and one overlay at a
// time.
#pragma once

#include "Classes/app/HostScreen.h"

namespace marrowpine {

class ShellScreen : public HostScreen {
 protected:
  void addLanguageAndMiniGameButtons();
  // The menu's opening, once the press has been accepted.
  virtual void showMiniGames() { openMiniGameMenu(); }

  // A finger may already rest on a button when another opens an overlay, so whatever opens or leaves asks
  // this.
  static bool overlayOpen() { return game.isLangOpen || game.isMiniOpen || game.isShopOpen; }
  static void pulse(Node& node, double seconds = 0.3);
  static void logTouch(const char* phase, Point point);

 private:
  void MiniGame() override;
  void openLanguages();

  Ref<MenuItem> languageButton_;
  Ref<MenuItem> miniGameButton_;
};

}  // namespace marrowpine
