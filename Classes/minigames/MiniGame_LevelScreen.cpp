/*
 * Builds the menu, launches the chosen game and puts the host back to sleep afterwards. One flag
 * carries the round trip: choose() sets it, which blocks further choices, and onEnter() turns it
 * into gameReturned_ when the menu's scene is shown again. The next check_Games() uses that up and
 * pauses the host once.
 */
#include "Classes/minigames/MiniGame_LevelScreen.h"

#include <utility>

#include "Classes/app/HostScreen.h"
#include "Classes/app/Sound.h"
#include "Classes/bridge/MyIntelligency.h"

namespace marrowpine {
namespace {

constexpr Point kIconPositions[] = {{225, 500}, {510, 500}, {795, 500}, {225, 250}, {510, 250}, {795, 250}};

}  // namespace

void MiniGame_LevelScreen::init() {
  MyIntelligency::setMainScreen(false);
  setBackKeyEnabled(true);
  debugLog("%d", I5_Height);
  setTouchEnabled(true);
  MyIntelligency::HideMore();
  if (game.Running_view != View::LevelMap) MyIntelligency::ShowFullAds();

  addButton("Complete_PopupBg.png", kWindowCentre);
  addButton("MiniGameLevel_minigame_levelscreen.png", kWindowCentre);
  for (const MiniGameEntry& entry : miniGames()) {
    // The capture refers to the row in the static table, so it outlives the loop.
    addButton(entry.icon, kIconPositions[entry.number - 1], [this, &entry] { choose(entry); });
    settings().setBool(entry.helpKey, true);
  }
  addButton("MiniGameLevel_close.png", {115, 700}, [this] { close(); });

  // With these two cleared, the sum game's build() starts a first board instead of carrying on.
  settings().setInt("MyScoreSumOn", 0);
  settings().setBool("isRestartSum", false);
  settings().flush();
  everyStep(&MiniGame_LevelScreen::check_Games);
}

void MiniGame_LevelScreen::choose(const MiniGameEntry& entry) {
  if (minigameSelaction) return;
  minigameSelaction = true;
  const std::string badgeKey = format("RemainingMiniGameToPlay_%d", entry.number);
  // Only a missing or zero badge becomes 1; other values are left alone.
  if (settings().getInt(badgeKey) == 0) settings().setInt(badgeKey, 1);
  MyIntelligency::HideMore();
  playClick();
  director().pushScene(entry.scene());
}

void MiniGame_LevelScreen::close() {
  if (minigameSelaction) return;
  playClick();
  game.isComeFromToolsShopScreen = false;
  if (game.Running_view == View::LevelMap && !game.isShopOpen && !game.isShopOpen_2) {
    MyIntelligency::ShowFullAds();
    MyIntelligency::ShowMore();
  }
  if (game.Running_view == View::MainScreen) {
    MyIntelligency::ShowMore();
    MyIntelligency::setMainScreen(true);
  }
  // The host must be resumed first, while parent() still leads to it.
  resumeWithChildren(*parent());
  audio().resumeAllEffects();
  removeFromParent();
}

void MiniGame_LevelScreen::onEnter() {
  Layer::onEnter();
  // On the first entry the flag is false, so nothing counts as a return.
  gameReturned_ = std::exchange(minigameSelaction, false);
}

// Popping a game's scene has resumed every node, so the host is put back to sleep.
void MiniGame_LevelScreen::check_Games() {
  debugLog("tobrel");
  if (!std::exchange(gameReturned_, false)) return;
  pauseWithChildren(*parent());
  audio().resumeAllEffects();
}

void MiniGame_LevelScreen::touchesEnded(Touches touches) {
  debugLog("X==%f ,%f", touches.front().position.x, touches.front().position.y);
}

// The host hears the key first, and resumes itself.
void MiniGame_LevelScreen::backKeyPressed() {
  debugLog("in minigame keyback clicked");
  removeFromParent();
}

}  // namespace marrowpine
