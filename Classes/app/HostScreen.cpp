/*
 * Lets screens follow the shared view scale and mini-game count by polling them each step, so
 * whoever changes the state need not know which screen is up. A screen sets its scale once at the
 * end of init() and afterwards animates to new requests. The menu functions work as a pair:
 * opening silences the effects and pauses the screen, closing resumes both. Looping effects are
 * kept by file name, so that they can be stopped singly, or together when the screen is discarded.
 */
#include "Classes/app/HostScreen.h"

#include <algorithm>

#include "Classes/app/Sound.h"
#include "Classes/minigames/MiniGame_LevelScreen.h"

namespace marrowpine {
namespace {

constexpr int kMiniGames = 6;
constexpr int kMiniGameButtonZ = 504;
constexpr int kMiniGameMenuZ = 5000;
// The states of a mini-game's stored badge key, after 0 for never opened.
constexpr int kOpened = 1;
constexpr int kCounted = 2;

}  // namespace

int storedMiniGamesToPlay() {
  return std::clamp(settings().getInt("RemainingMinigameToPlay"), 0, kMiniGames);
}

void pauseWithChildren(Node& screen) {
  screen.pause();
  for (const Ref<Node>& child : screen.children()) child->pause();
}

void resumeWithChildren(Node& screen) {
  screen.resume();
  for (const Ref<Node>& child : screen.children()) child->resume();
}

void HostScreen::ScaleMyView_Init() {
  // A screen that starts pinned to the bottom is this much taller than one that was squeezed there.
  constexpr float kExtraAtBottom = 3;
  const float percent = game.ScalePixels;
  pinToEdge();
  // 80 gives a scale of 0.8, and -50 gives (3 + 50) / 100 = 0.53, where ScaleMyView() would
  // animate to 0.5.
  setScale(scaleX(), (percent < 0 ? kExtraAtBottom - percent : percent) / 100);
  if (percent < 0) debugLog("My Scaleing Done 1 %f", scaleY());
  everyStep(&HostScreen::ScaleMyView);
}

// Runs every step but acts once per request: pinToEdge() clears the flag, so the half-second
// animation is not started afresh on each step.
void HostScreen::ScaleMyView() {
  if (!game.IsScaleWithAnimation) return;
  const bool atTop = game.ScalePixels >= 0;
  const float height = std::abs(game.ScalePixels) / 100;
  pinToEdge();
  run(scaleTo(0.5, 1, height));
  if (atTop) game.isViewScale = true;
  debugLog("My Scaleing Done %d %f", atTop ? 4 : 3, height);
}

void HostScreen::pinToEdge() {
  setAnchor({0.5, game.ScalePixels < 0 ? 0 : 1});
  game.IsScaleWithAnimation = false;
}

Ref<MenuItem> HostScreen::addMiniGameButton(Point position) {
  const auto button = addButton(
      "mini-game.png", position, [this] { MiniGame(); }, kMiniGameButtonZ);
  button->run(forever(sequence(delay(2), scaleTo(0.3, 1.1f), scaleTo(0.3, 1))));
  badge_ = button->addSprite("minigameCounter.png", {17, 26}, 3);
  const TextStyle style{.font = "DEBUSSY", .size = 30, .colour = {255, 250, 0}};
  badgeLabel_ = badge_->add(Label::create(std::to_string(game.RemainingMinigameToPlay), style),
                            badge_->size().centre() + Point{0, 3}, 3);
  badge_->setVisible(game.RemainingMinigameToPlay > 0);
  everyStep(&HostScreen::miniGameCounterUpdate);
  return button;
}

// A game's key at 1 is moved on to 2 as it is counted, so each game lowers the badge once. The
// number stops at 0: from 3 it goes to 2, from 0 it stays 0.
void HostScreen::miniGameCounterUpdate() {
  static const std::vector<std::string> kKeys = numbered("RemainingMiniGameToPlay_%d", 1, kMiniGames);
  for (const std::string& key : kKeys) {
    if (settings().getInt(key) != kOpened) continue;
    settings().setInt(key, kCounted);
    game.RemainingMinigameToPlay = std::max(game.RemainingMinigameToPlay, 1) - 1;
    badgeLabel_->setText(std::to_string(game.RemainingMinigameToPlay));
    settings().setInt("RemainingMinigameToPlay", game.RemainingMinigameToPlay);
    settings().flush();
  }
  badge_->setVisible(game.RemainingMinigameToPlay > 0);
}

void HostScreen::openMiniGameMenu(EffectsUnderMenu effects) {
  game.isComeFromToolsShopScreen = false;
  director().input().cancelAllPointers();
  if (effects == EffectsUnderMenu::Stop) audio().stopAllEffects();
  game.isMiniOpen.open(add(MiniGame_LevelScreen::create(), kMiniGameMenuZ));
  audio().pauseAllEffects();
  // Comes after the pause, which would otherwise hold the click too.
  playClick();
  pauseWithChildren(*this);
}

bool HostScreen::closeMiniGameMenu() {
  if (!game.isMiniOpen) return false;
  game.isMiniOpen.remove();
  audio().resumeAllEffects();
  resumeWithChildren(*this);
  return true;
}

// Cancelling takes the two shared timers along, so they are put back; a screen without the
// mini-game button has no badge to update.
void HostScreen::cancelOwnTimers() {
  cancelAllTimers();
  if (badge_) everyStep(&HostScreen::miniGameCounterUpdate);
  everyStep(&HostScreen::ScaleMyView);
}

void HostScreen::playLoop(const std::string& file) {
  // Without this the old loop's id would be overwritten, and stopLoops() could no longer reach it.
  stopLoop(file);
  loops_[file] = audio().playEffect(file, {.loop = true});
}

void HostScreen::stopLoop(const std::string& file) {
  if (const auto loop = loops_.extract(file)) audio().stopEffect(loop.mapped());
}

void HostScreen::stopLoops() {
  for (const auto& [file, effect] : loops_) audio().stopEffect(effect);
  loops_.clear();
}

Ref<ParticleSystem> HostScreen::addBurst(const std::string& description, Point position, int z) {
  const auto burst = add(ParticleSystem::create(description), position, z);
  burst->removeWhenFinished();
  return burst;
}

void HostScreen::onDiscard() { stopLoops(); }

}  // namespace marrowpine
