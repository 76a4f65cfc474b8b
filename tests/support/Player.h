// Plays the game as a child does: finds things on the screen, taps and drags them, and knows the way to each
// screen. Pictures are named by shell patterns ("Ant?.png"). What cannot be found or reached throws.
#pragma once

#include <functional>

#include "tests/support/Harness.h"

namespace marrowpine::testing {

class Player : public Harness {
 public:
  using Harness::Harness;

  // ---- Looking. These see only what is at least partly in the window and not fully transparent.
  std::vector<Seen> all(const std::string& picture);
  // The one drawn last.
  Seen find(const std::string& picture);
  bool shows(const std::string& picture) { return !all(picture).empty(); }
  std::vector<Seen> labels();
  bool showsText(const std::string& text);
  // The text of the label drawn last whose centre is in the box, or "".
  std::string textIn(const Rect& box);
  // The files of takeSounds().
  Names heard();
  // From the settings file; 0 when absent.
  int savedInt(const std::string& key);

  // ---- Time.
  void wait(double seconds);
  // Steps until the condition holds, and tells whether it did in time.
  bool waitUntil(const std::function<bool()>& condition, double seconds);
  bool waitFor(const std::string& picture, double seconds);
  bool waitForScreen(const std::string& name, double seconds);

  // ---- Touching, with finger 0.
  // Down, a step, up, a step.
  void tap(Point point);
  void tap(const std::string& picture) { tap(find(picture).centre()); }
  // Down, `steps` even moves of a step each, up, a step.
  void drag(Point from, Point to, int steps = 6);
  // The key, then a step.
  void pressBack();

  // ---- The way through the game. Each starts from a game not yet launched, or from any screen before its
  // goal. Past the splash and the daily bonus, which is closed unclaimed.
  void toMainScreen();
  // Until the map takes input.
  void toMap();
  // As if it had been bought. Ends in the level's first step, with the sounds and host calls so far taken.
  void openLevel(int number);
  // Restarts the running level by its help button; ends in its first step.
  void askForHint();
  // Opens the menu from the running screen unless it is open, and ends in the first step of game 1 to 6.
  void openMiniGame(int number);
  // By way of a locked level and the shop, for play in target mode.
  void openMiniGameMenuFromShop();

  // From anywhere, by the back key alone, until it asks for the exit page; tells whether it got there.
  bool backToMainScreen();

  // ---- In a level.
  // The number on the star counter.
  int stars();
  // The percentage of the level's clock.
  float clock();
  bool showsResult() { return shows("lavelComplitedback.png"); }
  int savedStars(int level);
  int savedCoins() { return savedInt("TotalCoins"); }
};

}  // namespace marrowpine::testing
