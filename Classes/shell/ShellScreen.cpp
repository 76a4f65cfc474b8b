/*
 * Handles the two shared buttons: each press is dropped while an overlay is open, and otherwise
 * pulses its button and opens its own overlay. The buttons must have been added before either
 * handler runs.
 */
#include "Classes/shell/ShellScreen.h"

#include "Classes/app/Sound.h"
#include "Classes/bridge/demoClass.h"
#include "Classes/locale/LanguageSelection.h"
#include "Classes/ui/EffectActions.h"

namespace marrowpine {

void ShellScreen::addLanguageAndMiniGameButtons() {
  languageButton_ = addButton("setting_multi.png", {70, 714}, [this] { openLanguages(); });
  miniGameButton_ = addMiniGameButton({180, 714});
}

void ShellScreen::pulse(Node& node, double seconds) {
  EffectActions::EntryAction(node, seconds, ActionEffects::Pulse);
}

void ShellScreen::logTouch(const char* phase, Point point) {
  debugLog("%sX =%f", phase, point.x);
  debugLog("%sY =%f", phase, point.y);
}

void ShellScreen::MiniGame() {
  if (overlayOpen()) return;
  pulse(*miniGameButton_);
  showMiniGames();
}

void ShellScreen::openLanguages() {
  if (overlayOpen()) return;
  playClick();
  demoClass::QVRPromotion_HideMoreButton();
  pulse(*languageButton_);
  // Recorded as open, so overlayOpen refuses further presses until it is removed.
  game.isLangOpen.open(add(LanguageSelection::create(), 10000));
}

}  // namespace marrowpine
