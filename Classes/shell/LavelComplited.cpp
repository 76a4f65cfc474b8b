/*
 * Stores the play's stars while the popup is being built, then draws the result from
 * game.currantStar and polls a timer until the scene can change to the map.
 */
#include "Classes/shell/LavelComplited.h"

#include "Classes/locale/Language.h"
#include "Classes/shell/LevelScreen.h"
#include "Classes/shell/StarCollection.h"

namespace marrowpine {
namespace {

constexpr double kShownSeconds = 1;
constexpr double kRingTurnSeconds = 100;
constexpr Colour kGold{255, 201, 60};

}  // namespace

void LavelComplited::init() {
  // Must come before the map is created, because its score plates read the stored best only while
  // they are built.
  StarCollection::earnStar();
  audio().playEffect("lavelComplite.ogg");
  addButton("blank_Background.png", kWindowCentre, {}, 1);
  // Two copies of the ring turn opposite ways, one full turn in 100 seconds.
  for (const float turn : {360.f, -360.f}) {
    addSprite("lavelComplitedRing.png", kWindowCentre, 2)->run(forever(rotateBy(kRingTurnSeconds, turn)));
  }

  const auto panel = addSprite("lavelComplitedback.png", kWindowCentre, 2);
  panel->addSprite("Star.png", {182, 209}, 2);
  // A play with no stars gets the milder words, in the smaller size.
  const bool earned = game.currantStar != 0;
  const TextStyle praise{.size = earned ? 60.f : 50.f, .colour = kGold, .fit = {440, 0}, .outline = 4};
  panel->add(Label::create(QvrMultiLanguageString(earned ? "WELL DONE !" : "Good Try"), praise), {283, 302},
             10);
  panel->add(Label::create(std::to_string(game.currantStar), {.size = 80, .outline = 5}), {348, 193}, 10);
  every({.first = kShownSeconds}, &LavelComplited::removeScreen);
}

void LavelComplited::removeScreen() {
  // Asked again every step, so that it never replaces a mini-game that was chosen at this very moment.
  if (!director().changingScene()) director().replaceScene(LevelScreen::scene());
}

}  // namespace marrowpine
