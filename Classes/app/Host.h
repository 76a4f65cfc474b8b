// All that the game asks of the program around it: the app's Java part, the desktop program or a test.
#pragma once

#include <string>

namespace marrowpine {

class Host {
 public:
  virtual ~Host() = default;

  virtual void showMoreGames(bool shown) = 0;
  virtual void reportMainScreen(bool showing) = 0;
  virtual void openExitPage() = 0;
  virtual void reportLanguage(int languageId) = 0;
  virtual void openUrl(const std::string& request) = 0;
  virtual void setMultiTouch(bool on) = 0;
  // Two letters, such as "en".
  virtual std::string deviceLanguage() = 0;
  virtual std::string assetFolder() = 0;
  virtual std::string dataFolder() = 0;
};

// The host of the running GameApp.
Host& host();

}  // namespace marrowpine
