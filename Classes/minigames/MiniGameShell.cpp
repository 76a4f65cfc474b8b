/*
 * Carries a mini-game from help page through countdown, play and pause to its result, and calls
 * the game's own hooks on the way. The state decides what gets through: touches reach the game and
 * the clock starts only while playing, and the result is worked out once. Score and clock live
 * here and are copied to the strip whenever they change. Leaving is final, by a restart, by
 * quitting or by moving on to the next board.
 */
#include "Classes/minigames/MiniGameShell.h"

#include <algorithm>
#include <utility>

#include "Classes/app/Sound.h"
#include "Classes/economy/QVRRewards.h"
#include "Classes/minigames/MiniGameTable.h"

namespace marrowpine {
namespace {

constexpr int kFrameZ = 50;
constexpr int kRewardZ = 100;
constexpr int kCountdownPictures = 4;
constexpr char kPanelSound[] = "pop up_2.ogg";
// The targets of a run lie between 15 and 200 points. Five figures leave a wide margin and fit the result's
// plate with room to spare.
constexpr int kMostPoints = 99999;

// Closing the help page stores false and quitting stores true, so a restart or a next board goes
// straight on, and the help returns after a quit.
void storeHelpWanted(const MiniGameEntry& entry, bool wanted) {
  settings().setBool(entry.helpKey, wanted);
  settings().flush();
}

}  // namespace

void MiniGameShell::init() {
  setBackKeyEnabled(true);
  setTouchEnabled(true);
  build();
  Create_Gameover_PauseScreen();
  ScaleMyView_Init();
}

// Games are numbered from 1 and the table from 0: number 4 is found at index 3.
const MiniGameEntry& MiniGameShell::entry() const { return miniGames()[parameters_.number - 1]; }

void MiniGameShell::Create_Gameover_PauseScreen() {
  const MiniGameLooks& looks = parameters_.looks;
  const auto target = targetMode_ ? std::optional(parameters_.target) : std::nullopt;
  hud_ = add(std::make_shared<MiniGameHud>(looks, target), kFrameZ);
  hud_->showClock(clockValue);
  if (carriedOn_) hud_->showScore(scoreValue);
  const auto onPress = [this](MiniGamePanel::Button button) { PauseGameMethods(button); };
  // Added after the strip at the same height, so that it is drawn over it.
  pauseLayer = add(std::make_shared<MiniGamePanel>(looks, onPress), kFrameZ);

  if (!settings().getBool(entry().helpKey)) return Hint_Method();
  const auto onTap = [this] { Hint_Method(); };
  helpItem = addButton("Pausegame_Bg.png", kWindowCentre, onTap, kFrameZ);
  helpItem->setScale(looks.helpScale);
  helpItem->addSprite(parameters_.helpPicture, helpItem->size().centre() + Point{0, looks.helpPictureLift});
}

void MiniGameShell::Hint_Method() {
  playClick();
  storeHelpWanted(entry(), false);
  // The exchange clears the member, yet keeps the item alive until its menu has been removed.
  if (helpItem) std::exchange(helpItem, nullptr)->menu().removeFromParent();
  if (carriedOn_) return START_THE_GAME();

  countdownSprite = addSprite("countDown4.png", kWindowCentre, parameters_.looks.countdownZ);
  countdownSprite->setOpacity(0);
  // One run and three repeats make four calls, one for each picture.
  every({.interval = 1, .repeats = kCountdownPictures - 1}, &MiniGameShell::Count_Down_Action);
}

void MiniGameShell::Count_Down_Action() {
  ++countdownShown_;
  countdownSprite->setScale(3);
  countdownSprite->setOpacity(0);
  countdownSprite->setPicture(format("countDown%d.png", countdownShown_));
  countdownSprite->run(sequence(show(), fadeIn(0.2), scaleTo(0.2, 1), delay(0.2), hide()));
  audio().playEffect(format("CountDown_SOund%d.ogg", countdownShown_));
  if (countdownShown_ == kCountdownPictures) once(parameters_.startDelay, &MiniGameShell::START_THE_GAME);
}

void MiniGameShell::START_THE_GAME() {
  // Must come first: restartClock starts no timer, and setScore ignores its call, unless the state
  // allows it.
  state_ = State::Playing;
  startPlay();
  restartClock(carriedOn_ ? parameters_.laterClockTick : parameters_.clockTick);
}

// Points that arrive before play or after the end are dropped, so the result on show stays true.
void MiniGameShell::setScore(int score) {
  if (!playing() && !paused()) return;
  scoreValue = score;
  hud_->showScore(score);
}

void MiniGameShell::addTicks(int ticks) {
  clockValue += ticks;
  hud_->showClock(clockValue);
}

void MiniGameShell::restartClock(double tick) {
  // Cancelling first keeps two timers from counting the clock down together.
  cancel(&MiniGameShell::TimerMethod);
  if (playing()) every(tick, &MiniGameShell::TimerMethod);
}

void MiniGameShell::TimerMethod() {
  addTicks(-1);
  if (clockValue <= 0) Open_Game_Complete(parameters_.freezeAtTimeUp);
}

void MiniGameShell::Open_Game_Complete(Freeze freeze) {
  // Lets the end happen once, so the reward cannot be earned twice, and not while the game is
  // paused.
  if (!playing()) return;
  state_ = State::Over;
  director().input().cancelAllPointers();
  stopLoops();
  freeze == Freeze::WithChildren ? pauseWithChildren(*this) : pause();
  cancelOwnTimers();
  onEnd();

  if (parameters_.endsWithThud) audio().playEffect("character fall on floor.ogg");
  audio().playEffect(kPanelSound);
  // The record and the reward are stored at once and together; the coins only fly to the board afterwards.
  // An edited or damaged file may hold anything.
  const int stored = std::clamp(settings().getInt(parameters_.highScoreKey), 0, kMostPoints);
  const int highScore = std::max(scoreValue, stored);
  const bool earned = targetMode_ && scoreValue >= parameters_.target;
  // Read before the reward is added: the panel shows the old sum until addCoin brings the new one.
  const int coinsBefore = QVRRewards::getCoins();
  settings().batch([&] {
    if (highScore > stored) {
      settings().setInt(parameters_.highScoreKey, highScore);
      settings().flush();
    }
    if (earned) QVRRewards::EarnCoins(parameters_.rewardCoins);
  });
  pauseLayer->showResult({.score = scoreValue,
                          .record = targetMode_ ? parameters_.target : highScore,
                          .recordIsTarget = targetMode_,
                          .coins = coinsBefore});
  if (earned) once(parameters_.rewardDelay, &MiniGameShell::showGetCoinLable);
}

void MiniGameShell::showGetCoinLable() {
  const MiniGameLooks& looks = parameters_.looks;
  const TextStyle style{
      .font = "Brady Bunch Remastered", .size = 100, .colour = looks.rewardColour, .outline = 5};
  const auto rewardLabel =
      add(Label::create(format("+%d", parameters_.rewardCoins), style), kWindowCentre, kRewardZ);
  rewardLabel->setScale(0);
  // Flight and scaling run side by side. The label is gone after 0.1 + 0.8 + 0.1 = 1 second, and
  // the board's sum changes at 1.1.
  rewardLabel->run(moveTo(0.8, looks.coinBoard));
  rewardLabel->run(sequence(scaleTo(0.1, 1), delay(0.8), scaleTo(0.1, 0), removeSelf()));
  once(1.1, &MiniGameShell::addCoin);
}

// The reward lands on the coin board; it was stored with the result.
void MiniGameShell::addCoin() { pauseLayer->showCoins(QVRRewards::getCoins()); }

void MiniGameShell::pauseIfOnIcon(const Touch& touch) {
  if (!playing() || !hud_->onPauseIcon(touch.position)) return;
  playClick();
  Open_Pause_Screen();
}

void MiniGameShell::Open_Pause_Screen() {
  state_ = State::Paused;
  director().input().cancelAllPointers();
  // A game with a later tick drops its timer here and gets a new one on resuming, which begins
  // with a full tick.
  if (parameters_.laterClockTick > 0) cancel(&MiniGameShell::TimerMethod);
  if (!parameters_.runsWhilePaused) pauseWithChildren(*this);
  for (int played = 0; played < parameters_.pauseSounds; ++played) audio().playEffect(kPanelSound);
  pauseLayer->showPause();
}

void MiniGameShell::Close_Pause_Screen() {
  // Set before restartClock, which starts nothing unless the game is playing.
  state_ = State::Playing;
  pauseLayer->setVisible(false);
  resumeWithChildren(*this);
  if (parameters_.laterClockTick > 0) restartClock(parameters_.laterClockTick);
  onResume();
}

void MiniGameShell::PauseGameMethods(MiniGamePanel::Button button) {
  playClick();
  switch (button) {
    case MiniGamePanel::Button::Close:
      return Close_Pause_Screen();
    case MiniGamePanel::Button::Restart:
      return leave(Exit::Restart);
    case MiniGamePanel::Button::Quit:
      return leave(Exit::Quit);
  }
}

// A second exit would pop or replace the host's scene.
void MiniGameShell::leave(Exit exit) {
  // The exchange marks the game as leaving and tells whether it already was.
  if (std::exchange(state_, State::Leaving) == State::Leaving) return;
  cancelAllTimers();
  game.var_timer = kMiniGameSeconds;
  game.var_score = 0;
  onLeave(exit);
  if (exit == Exit::Restart) {
    return director().replaceScene(entry().scene(), {Transition::Kind::FadeThroughBlack, 0.5});
  }
  // Only a quit gets here, since a restart has returned above.
  storeHelpWanted(entry(), true);
  director().popScene();
}

// Unlike leave, this neither calls onLeave nor resets game.var_timer and game.var_score.
void MiniGameShell::nextBoard() {
  if (!playing()) return;
  state_ = State::Leaving;
  cancelAllTimers();
  director().replaceScene(entry().scene());
}

// Has to run before Create_Gameover_PauseScreen, which puts these values on the strip. It writes
// the score directly because setScore would ignore it before play.
void MiniGameShell::carryOn(int ticks, int score) {
  carriedOn_ = true;
  clockValue = ticks;
  scoreValue = score;
}

void MiniGameShell::touchesBegan(Touches touches) {
  for (const Touch& touch : touches) {
    // If this pauses the game, the check below keeps the same touch from the game. With
    // AfterFingerDown the game gets the touch first.
    if (parameters_.pauseTouch == PauseTouch::InsteadOfFingerDown) pauseIfOnIcon(touch);
    if (playing()) fingerDown(touch);
    if (parameters_.pauseTouch == PauseTouch::AfterFingerDown) pauseIfOnIcon(touch);
  }
}

void MiniGameShell::touchesMoved(Touches touches) {
  for (const Touch& touch : touches) {
    // The event also carries the fingers that rest.
    if (playing() && (touches.size() == 1 || touch.position != touch.previous)) fingerMoved(touch);
  }
}

void MiniGameShell::touchesEnded(Touches touches) {
  for (const Touch& touch : touches) {
    if (playing()) fingerUp(touch);
    if (parameters_.pauseTouch == PauseTouch::AfterFingerUp) pauseIfOnIcon(touch);
  }
}

void MiniGameShell::touchesCancelled(Touches touches) {
  // Not limited to play: pausing and ending change the state before they cancel the pointers, and
  // a game must still be able to let go of the finger it follows.
  for (const Touch& touch : touches) fingerCancelled(touch);
}

}  // namespace marrowpine
