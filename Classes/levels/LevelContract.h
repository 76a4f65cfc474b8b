// The frame that all nineteen levels share: intro, star counter, settings panel, mini-game button, back key,
// clock, stars, marks, the +5 coins and the ending. A level passes its numbers to the constructor, lays out
// its game in build(), and overrides the touchesBegan family, whose positions are in the level's own
// coordinates.
#pragma once

#include "Classes/app/HostScreen.h"

namespace marrowpine {

class LevelContract : public HostScreen {
 public:
  void init() final;

 protected:
  struct Parameters {
    int number = 0;
    bool startsWithTouch = true;
    // The count of stars at which offerBonus() pays; 0 for never.
    int bonusStars = 0;
    int endZ = 1000;
    int starCounterZ = 100;
    int introZ = 1000;
    EffectsUnderMenu effectsUnderMenu = EffectsUnderMenu::Stop;
    // Spoken a second after the start, for a level whose instruction does not come with the intro.
    const char* startVocal = nullptr;
  };

  // Where marks, star flights and the +5 coins are drawn.
  static constexpr int kEffectZ = 100;

  explicit LevelContract(const Parameters& parameters) : parameters_(parameters) {}

  // Lays out the level, above the star counter and below the controls where z is equal.
  virtual void build() = 0;
  // Whether the help button started this play.
  bool hintRequested() const { return hintRequested_; }
  Ref<Sprite> addHintHand(Point position, int z = kEffectZ) {
    return addSprite("Indication Hand.png", position, z);
  }

  // Touch never comes back on once the level has ended.
  void setTouchOn() { setTouchEnabled(!ended_); }
  void setTouchOff() { setTouchEnabled(false); }

  // ---- Beside the star counter stands either a star or a clock.
  Ref<Sprite> addStarIcon(int z);
  // The warning that a mistake will now end the level: the star grows anew to `scale`, turning, and red.
  static void spinInRedStar(Sprite& starIcon, float scale);
  void addClock(int z = 400);
  RadialProgress& clock() const { return *clock_; }
  // Fills the clock and runs it down, in place of any run before.
  void startClock(double seconds);
  void stopClock() { clock_->stopAllActions(); }
  void setClockRed(bool red) { clock_->setPicture(red ? "Time_Red.png" : "Time_Yellow.png"); }
  bool clockRanOut() const { return clock_->percent() == 0; }

  // ---- Rewards. Nothing is earned once the level has ended.
  // Also serves as a timer: once(0.5, &LevelContract::addStar).
  void addStar();
  // The sound and the spray that fly from a success to the star counter. It earns nothing by itself.
  void flyStar(Point from, int z = kEffectZ);
  // Announces the +5 coins if the stars stand exactly at bonusStars, once a play; tells whether it did.
  bool offerBonus();
  // Flashes the tick or the cross, silently.
  Ref<Sprite> crossImageCreate(Point at, bool right);

  // ---- The end: lets go of all fingers, stops the loops and shows the result. Only the first call counts.
  // The level runs on under the result for a second.
  void gameComplite();
  void Game_Complete() { gameComplite(); }
  bool ended() const { return ended_; }
  // For what a level does just before its result shows.
  virtual void onEnd() {}

  void playLoop(const std::string& file) override;
  void MiniGame() override;
  void backKeyPressed() override;

 private:
  void Game_Start_Vocal() { audio().playEffect(parameters_.startVocal); }

  Parameters parameters_;
  Ref<RadialProgress> clock_;
  bool hintRequested_ = false;
  bool bonusOffered_ = false;
  bool ended_ = false;
};

}  // namespace marrowpine
