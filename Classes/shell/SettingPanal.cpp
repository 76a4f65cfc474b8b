#include "Classes/shell/SettingPanal.h"

#include "Classes/app/HostScreen.h"
#include "Classes/app/Sound.h"
#include "Classes/bridge/MessageBridge.h"
#include "Classes/bridge/demoClass.h"
#include "Classes/levels/LevelTable.h"
#include "Classes/shell/LevelScreen.h"
#include "Classes/shell/StarCollection.h"

namespace marrowpine {
namespace {

constexpr const char* kMessageGroup = "HelloWorldSelectors";

// Folds flat during one half turn, and springs to `scale` during the next.
Action flip(double wait, float halfTurn, float scale) {
  return sequence(
      delay(wait), spawn(rotateBy(0.3, halfTurn), scaleTo(0.3, 1, 0.05f)),
      spawn(eased(Ease::BackInOut, scaleTo(0.2, scale)), jumpBy(0.2, {}, 10, 3), rotateBy(0.2, halfTurn)),
      rotateTo(0, 0));
}

}  // namespace

void SettingPanal::init() {
  MessageBridge::removeGroup(kMessageGroup);
  MessageBridge::addHandler(kMessageGroup, "ChangeLabelSelector", *this,
                            [this](const std::string&) { ChangeLabelSelector(); });

  gear_ = addButton(
      "setting-button.png", {975, 700}, [this] { Setting(); }, 499);
  mapButton_ = addButton(
      "setting_menu.png", {975, 575}, [this] { Menu(); }, 502);
  soundButton_ = addButton(
      soundButtonPicture(), {975, 450}, [this] { Sound(); }, 503);
  addButton(
      "setting_help.png", {880, 700}, [this] { Hint(); }, 499);
  mapButton_->setScale(0);
  soundButton_->setScale(0);
  setDrawerTouch(false);
}

void SettingPanal::Setting() {
  playClick();
  open_ = !open_;
  const float halfTurn = open_ ? 180 : -180;
  const float scale = open_ ? 1 : 0;
  gear_->run(flip(0, halfTurn, 1));
  mapButton_->run(flip(open_ ? 0.1 : 0.3, halfTurn, scale));
  soundButton_->run(flip(0.2, halfTurn, scale));
  cancelAllTimers();
  if (open_) {
    once(1, &SettingPanal::fun_settingTouchOn);
  } else {
    once(0, &SettingPanal::fun_settingTouchOff);
  }
}

void SettingPanal::Menu() {
  StarCollection::earnStar();
  demoClass::QVRPromotion_ShowMoreButton();
  audio().stopAllEffects();
  playClick();
  director().replaceScene(LevelScreen::scene());
}

void SettingPanal::Sound() {
  toggleSound();
  soundButton_->setPicture(soundButtonPicture());
  if (game.music) playClick();
}

void SettingPanal::Hint() {
  audio().stopAllEffects();
  playClick();
  if (const LevelEntry* level = findLevel(game.Which_Phase)) {
    game.hintDisplayFlag = true;
    director().replaceScene(level->scene());
  }
}

void SettingPanal::ChangeLabelSelector() {
  resumeWithChildren(*parent());
  audio().resumeAllEffects();
}

void SettingPanal::fun_settingTouchOn() {
  // After a quick double tap the closing flip, which waits longer, has had the last word.
  mapButton_->setScale(1);
  setDrawerTouch(true);
}

void SettingPanal::setDrawerTouch(bool enabled) {
  // The items are switched rather than their menus: a menu that began listening only now would be asked
  // before an overlay that has come to lie over it.
  mapButton_->setEnabled(enabled);
  soundButton_->setEnabled(enabled);
}

}  // namespace marrowpine
