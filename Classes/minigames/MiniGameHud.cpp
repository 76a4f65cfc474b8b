/*
 * Builds the strip from fixed positions and keeps only the pieces that are read or changed later:
 * the pause icon, the clock and the score.
 */
#include "Classes/minigames/MiniGameHud.h"

#include "Classes/locale/Language.h"

namespace marrowpine {

MiniGameHud::MiniGameHud(const MiniGameLooks& looks, std::optional<int> target) {
  // Shifts the whole strip at once; onPauseIcon takes the same shift off again.
  setPosition({looks.hudShiftX, 0});
  addSprite("Panel_penal.png", {512, looks.hudPanelY})->setScale(1.1f, 1.05f);
  pauseIcon = addSprite("FallDown_Pause.png", {740, 718});
  addSprite("Panel_clock.png", {260, 720});
  // Empty until the owner calls showClock.
  clockLabel = addNumber("", {340, 716}, 0.7f);
  scoreLabel = addPlate({target ? 620 : 539, 700}, "Score", looks.scoreTitleSize, looks.firstScore);
  if (target) addPlate({450, looks.targetPanelY}, "Target", looks.targetTitleSize, std::to_string(*target));
}

Ref<BitmapLabel> MiniGameHud::addNumber(const std::string& text, Point position, float scale) {
  const auto number = add(BitmapLabel::create(text, "MyFont.fnt"), position);
  number->setScale(scale);
  return number;
}

// Only the board follows position.y; the title and the number keep their own heights. The number
// is returned for updates, which the target does not need.
Ref<BitmapLabel> MiniGameHud::addPlate(Point position, const char* titleKey, float titleSize,
                                       const std::string& text) {
  addSprite("Panel_score.png", position);
  // Narrow enough for the target's title to keep clear of the clock.
  const TextStyle style{.font = "Cars", .size = titleSize, .fit = {132, 46}, .outline = 2};
  add(Label::create(QvrMultiLanguageString(titleKey), style), {position.x, 745});
  return addNumber(text, {position.x, 696}, 0.5f);
}

}  // namespace marrowpine
