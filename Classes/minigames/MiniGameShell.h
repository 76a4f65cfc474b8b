// The frame that all six mini-games share: help page, countdown, clock, score, pausing, the result with its
// high score or its coins, and the ways out. A game passes its numbers to the constructor, lays itself out in
// build(), sets things going in startPlay(), and takes its touches from the finger hooks.
#pragma once

#include "Classes/app/HostScreen.h"
#include "Classes/minigames/MiniGameHud.h"
#include "Classes/minigames/MiniGamePanel.h"

namespace marrowpine {

struct MiniGameEntry;

class MiniGameShell : public HostScreen {
 public:
  void init() final;

 protected:
  // When a touch on the pause icon counts, and whether the game gets that touch first.
  enum class PauseTouch { InsteadOfFingerDown, AfterFingerDown, AfterFingerUp };
  // What stands still at the end. The game's timers and update always do; its children may play on.
  enum class Freeze { WithChildren, RulesOnly };
  enum class Exit { Restart, Quit, BackKey };

  struct Parameters {
    // Its row in the table of mini-games, which has its help key and its scene.
    int number = 0;
    const char* helpPicture = nullptr;
    const char* highScoreKey = nullptr;
    // Seconds from the countdown's last picture to startPlay().
    double startDelay = 1.1;
    double clockTick = 1;
    // If not 0, the clock starts afresh with this tick after a pause, and on a board that carries on.
    double laterClockTick = 0;
    int target = 0;
    int rewardCoins = 25;
    // Seconds from the result to the flight of the reward.
    double rewardDelay = 0.5;
    // Whether a thud comes before the sound of the result.
    bool endsWithThud = false;
    Freeze freezeAtTimeUp = Freeze::WithChildren;
    PauseTouch pauseTouch = PauseTouch::InsteadOfFingerDown;
    // Whether a pause stops the clock and the touches, and nothing else.
    bool runsWhilePaused = false;
    int pauseSounds = 1;
    MiniGameLooks looks{};
  };

  explicit MiniGameShell(const Parameters& parameters) : parameters_(parameters) {}

  // Lays out the game. The strip, the panel and the help page are added after it, at z 50.
  virtual void build() = 0;
  // After the countdown, just before the clock starts.
  virtual void startPlay() {}
  // After the pause panel has been closed.
  virtual void onResume() {}
  // Just before the result shows.
  virtual void onEnd() {}
  // Once, before the scene is popped or its replacement is built.
  virtual void onLeave(Exit) {}

  // ---- Fingers, one at a time, in the game's own coordinates, and only while playing().
  virtual void fingerDown(const Touch&) {}
  virtual void fingerMoved(const Touch&) {}
  virtual void fingerUp(const Touch&) {}
  // In any state: a pause and the end cancel every finger that is down.
  virtual void fingerCancelled(const Touch&) {}

  bool playing() const { return state_ == State::Playing; }
  bool paused() const { return state_ == State::Paused; }

  // The score stands once the run has ended.
  int score() const { return scoreValue; }
  void setScore(int score);
  void addScore(int points) { setScore(scoreValue + points); }
  int ticksLeft() const { return clockValue; }
  void addTicks(int ticks);
  // The next tick comes a whole `tick` from now.
  void restartClock(double tick);

  // Ends a run that is being played and shows its result; the clock does so by itself at 0.
  void Open_Game_Complete(Freeze freeze);

  // ---- A run of several boards. Replaces the scene at once by a new one of this game, if it is playing().
  void nextBoard();
  // From the new board's build(): it starts from these figures, without a countdown.
  void carryOn(int ticks, int score);

 private:
  enum class State { Waiting, Playing, Paused, Over, Leaving };

  const MiniGameEntry& entry() const;
  void Create_Gameover_PauseScreen();
  void Hint_Method();
  void Count_Down_Action();
  void START_THE_GAME();
  void TimerMethod();
  void showGetCoinLable();
  void addCoin();
  void pauseIfOnIcon(const Touch& touch);
  void Open_Pause_Screen();
  void Close_Pause_Screen();
  void PauseGameMethods(MiniGamePanel::Button button);
  void leave(Exit exit);

  void touchesBegan(Touches touches) final;
  void touchesMoved(Touches touches) final;
  void touchesEnded(Touches touches) final;
  void touchesCancelled(Touches touches) final;
  void backKeyPressed() final { leave(Exit::BackKey); }

  Parameters parameters_;
  State state_ = State::Waiting;
  bool targetMode_ = game.isComeFromToolsShopScreen;
  bool carriedOn_ = false;
  int clockValue = kMiniGameSeconds;
  int scoreValue = 0;
  int countdownShown_ = 0;
  Ref<MiniGameHud> hud_;
  Ref<MiniGamePanel> pauseLayer;
  Ref<MenuItem> helpItem;
  Ref<Sprite> countdownSprite;
};

}  // namespace marrowpine
