/*
 * Picks the button's picture by level number and language, and in English lays a tilted title over
 * it, placed by a table with one row per level.
 */
#include "Classes/shell/LevelButton.h"

namespace marrowpine {
namespace {

struct TitlePlace {
  // From the button's centre.
  Point offset;
  // Passed to setRotation as it stands.
  float tilt;
  bool fullSize = false;
};

// By level.
constexpr TitlePlace kTitlePlaces[] = {
    {{15, 55}, 2},        {{15, 55}, 2}, {{15, 55}, 2},      {{5, 60}, -5},  {{15, 60}, 0, true},
    {{15, 60}, 0},        {{15, 60}, 0}, {{5, 60}, 0, true}, {{15, 60}, 2},  {{5, 60}, -3},
    {{15, 65}, -2, true}, {{5, 65}, -3}, {{15, 55}, -3},     {{25, 65}, -2}, {{10, 65}, -2},
    {{5, 65}, -3},        {{0, 65}, -2}, {{25, 65}, -2},     {{20, 55}, -3},
};

}  // namespace

Ref<MenuItem> createLevelButton(const LevelEntry& level, std::function<void()> onPress) {
  const bool titled = game.LanguageID == kEnglish;
  // Pictures are numbered one below their level: level 5 uses "LevelScreen_Level (4).png" in
  // English and "LevelScreen_Level (4)_new.png" otherwise.
  const auto button = MenuItem::create(
      format("LevelScreen_Level (%d)%s.png", level.number - 1, titled ? "" : "_new"), std::move(onPress));
  if (!titled) return button;

  // Rows go by position, so a level added to the range needs its row at the same place here.
  const TitlePlace& place = kTitlePlaces[level.number - kFirstLevel];
  const TextStyle style{.font = "Arial Rounded MT Bold", .size = 25, .colour = kBlack, .fit = {210, 0}};
  const auto title = button->add(Label::create(level.title, style), button->size().centre() + place.offset);
  title->setRotation(place.tilt);
  if (!place.fullSize) title->setScale(0.75f, 0.8f);
  return button;
}

}  // namespace marrowpine
