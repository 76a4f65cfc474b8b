// The base of every full screen: the view scale that the Java part asks for, the mini-game button with its
// badge, standing still under the mini-game menu, and looping sounds that end with the screen.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

// The stored number of mini-games never opened, within 0 to 6 whatever the file says.
int storedMiniGamesToPlay();

// Pause or resume a screen together with its direct children.
void pauseWithChildren(Node& screen);
void resumeWithChildren(Node& screen);

class HostScreen : public Layer {
 protected:
  // What opening the mini-game menu does to the effects that are playing.
  enum class EffectsUnderMenu { Stop, Pause };

  // Takes the view scale in force, and follows later requests. The last step of every screen's init().
  void ScaleMyView_Init();

  // The pulsing button that calls MiniGame(), with its badge of games never opened.
  Ref<MenuItem> addMiniGameButton(Point position);
  virtual void MiniGame() {}
  // Lays the menu over the screen, lets go of all fingers, clicks, and pauses the screen.
  void openMiniGameMenu(EffectsUnderMenu effects = EffectsUnderMenu::Stop);
  // For the back key: removes the menu and resumes the screen. False if the menu was not open.
  bool closeMiniGameMenu();

  // Cancels the screen's timers, apart from the view scale's and the badge's.
  void cancelOwnTimers();

  // Plays until stopLoop(), stopLoops() or the end of the screen. A file that already loops starts over.
  virtual void playLoop(const std::string& file);
  void stopLoop(const std::string& file);
  void stopLoops();

  // A particle effect that removes itself when it has finished.
  Ref<ParticleSystem> addBurst(const std::string& description, Point position, int z);

  // Overrides must call it.
  void onDiscard() override;

 private:
  void ScaleMyView();
  void miniGameCounterUpdate();
  void pinToEdge();

  Ref<Sprite> badge_;
  Ref<Label> badgeLabel_;
  std::map<std::string, EffectId> loops_;
};

}  // namespace marrowpine
