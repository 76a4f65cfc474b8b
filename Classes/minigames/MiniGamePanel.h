// The panel that stands over a mini-game while it is paused and once it is over. It is hidden until then;
// while it shows, no touch gets past it.
#pragma once

#include "Classes/minigames/MiniGameLooks.h"

namespace marrowpine {

class MiniGamePanel : public Layer {
 public:
  enum class Button { Close, Restart, Quit };
  struct Result {
    int score = 0;
    // The score to beat, or the one that earns coins.
    int record = 0;
    bool recordIsTarget = false;
    // What the coin board of a result with a target shows first.
    int coins = 0;
  };

  MiniGamePanel(const MiniGameLooks& looks, const std::function<void(Button)>& onPress);

  void showPause();
  void showResult(const Result& result);
  // On the coin board of a result with a target.
  void showCoins(int coins);

 private:
  Ref<MenuItem> addItem(const std::string& picture, Point position, std::function<void()> onPress = {});
  void addCaption(MenuItem& button, const char* sign, const char* key, float size);
  void addFigure(const char* titleKey, float titleY, int value, float plateY);

  MiniGameLooks looks_;
  Ref<Sprite> pauseBox;
  Ref<MenuItem> closeItem;
  Ref<MenuItem> restartItem;
  Ref<MenuItem> quitItem;
  Ref<Label> coinLabel;
};

}  // namespace marrowpine
