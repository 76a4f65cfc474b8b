// The screens' requests to the program around the game. demoClass has the same requests with a line in the
// log.
#pragma once

namespace marrowpine {

class MyIntelligency {
 public:
  // The more-games button, which the host draws over the game.
  static void ShowMore();
  static void HideMore();
  // Stops all effects and opens the host's exit page.
  static void call_getInstance();
  // Stores whether the main screen is showing, flushes, and tells the host.
  static void setMainScreen(bool showing);
  // Asks for a full-screen advertisement.
  static void ShowFullAds();
};

}  // namespace marrowpine
