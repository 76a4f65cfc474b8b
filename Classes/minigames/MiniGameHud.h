// The strip above a mini-game: its clock, its score, the target if there is one, and the pause icon.
#pragma once

#include "Classes/minigames/MiniGameLooks.h"
#include "engine/text/BitmapLabel.h"

namespace marrowpine {

class MiniGameHud : public Node {
 public:
  MiniGameHud(const MiniGameLooks& looks, std::optional<int> target);

  void showClock(int ticks) { clockLabel->setText(std::to_string(ticks)); }
  void showScore(int score) { scoreLabel->setText(std::to_string(score)); }
  // For a point of the game's own space.
  bool onPauseIcon(Point point) const { return pauseIcon->contains(point - position()); }

 private:
  Ref<BitmapLabel> addNumber(const std::string& text, Point position, float scale);
  Ref<BitmapLabel> addPlate(Point position, const char* titleKey, float titleSize, const std::string& text);

  Ref<Sprite> pauseIcon;
  Ref<BitmapLabel> clockLabel;
  Ref<BitmapLabel> scoreLabel;
};

}  // namespace marrowpine
