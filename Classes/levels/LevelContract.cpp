/*
 * Runs a level from its intro to its result around the game that build() lays out. The flag ended_
 * is the hinge: once gameComplite() sets it, stars, bonus, loops, touch and the mini-game menu are
 * all refused, though timers of the level may still fire.
 */
#include "Classes/levels/LevelContract.h"

#include <utility>

#include "Classes/bridge/demoClass.h"
#include "Classes/economy/Get5Coin.h"
#include "Classes/shell/LavelComplited.h"
#include "Classes/shell/LevelScreen.h"
#include "Classes/shell/LoadingScreen.h"
#include "Classes/shell/SettingPanal.h"
#include "Classes/shell/StarCollection.h"

namespace marrowpine {
namespace {

constexpr int kSettingsZ = 500;
constexpr Point kMiniGameButton{784, 700};
constexpr Point kStarFlightGoal{100, 716};

}  // namespace

void LevelContract::init() {
  setBackKeyEnabled(true);
  setTouchEnabled(parameters_.startsWithTouch);
  game.Which_Phase = parameters_.number;
  game.currantStar = 0;
  // Read and cleared in one go, so a request for a hint serves a single play.
  hintRequested_ = std::exchange(game.hintDisplayFlag, false);

  add(LoadingScreen::create(), parameters_.introZ);
  add(StarCollection::create(), parameters_.starCounterZ);
  if (parameters_.startVocal) once(1, &LevelContract::Game_Start_Vocal);
  build();
  add(SettingPanal::create(), kSettingsZ);
  addMiniGameButton(kMiniGameButton);
  ScaleMyView_Init();
}

Ref<Sprite> LevelContract::addStarIcon(int z) { return addSprite("Star.png", {178, 719}, z); }

void LevelContract::spinInRedStar(Sprite& starIcon, float scale) {
  starIcon.setPicture("Star_red.png");
  starIcon.setScale(0);
  starIcon.run(spawn(scaleTo(1, scale), rotateBy(1, 360)));
}

void LevelContract::addClock(int z) {
  clock_ = add(RadialProgress::create("Time_Yellow.png"), {178, 717}, z);
  clock_->setReversed(true);
  clock_->setPercent(99.999f);
}

void LevelContract::startClock(double seconds) {
  // Without this, an earlier countdown would go on setting the percentage against the new one.
  stopClock();
  clock_->setPercent(100);
  clock_->run(progressFromTo(seconds, 100, 0));
  // A round that begins under the mini-game menu must wait for it, like everything else.
  if (game.isMiniOpen) clock_->pause();
}

void LevelContract::addStar() {
  if (!ended_) StarCollection::addStar();
}

void LevelContract::flyStar(Point from, int z) {
  audio().playEffect("particle.ogg");
  addBurst("sprayParticles.plist", from, z)->run(moveTo(0.5, kStarFlightGoal));
}

bool LevelContract::offerBonus() {
  // A bonus of 0 has to be ruled out by itself, because a play starts with 0 stars and would match
  // at once.
  if (ended_ || bonusOffered_ || parameters_.bonusStars == 0 || game.currantStar != parameters_.bonusStars)
    return false;
  bonusOffered_ = true;
  add(Get5Coin::create(), kEffectZ);
  return true;
}

Ref<Sprite> LevelContract::crossImageCreate(Point at, bool right) {
  const auto mark = addSprite(right ? "phase7_right.png" : "phase2_Wrong_sign.png", at, kEffectZ);
  // The mark removes itself after about 0.2 seconds, so callers need not keep track of it.
  mark->run(sequence(delay(0.2), fadeOut(0.01), removeSelf()));
  return mark;
}

void LevelContract::gameComplite() {
  if (ended_) return;
  // A star that is still on its way was earned in time.
  if (isScheduled(&LevelContract::addStar)) addStar();
  // Set only after the pending star is counted, since addStar() refuses from here on, and before
  // onEnd(), so that nothing done there can switch touch or loops on again.
  ended_ = true;
  setTouchOff();
  director().input().cancelAllPointers();
  stopLoops();
  onEnd();
  add(LavelComplited::create(), parameters_.endZ);
}

void LevelContract::playLoop(const std::string& file) {
  if (!ended_) HostScreen::playLoop(file);
}

void LevelContract::MiniGame() {
  if (game.isMiniOpen || ended_) return;
  demoClass::ShowIadFullScreenAd();
  openMiniGameMenu(parameters_.effectsUnderMenu);
}

void LevelContract::backKeyPressed() {
  audio().stopAllEffects();
  // The first press closes an open menu; only without one does the key leave for the map.
  if (!closeMiniGameMenu()) director().replaceScene(LevelScreen::scene());
}

}  // namespace marrowpine
