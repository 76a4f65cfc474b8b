/*
 * Shows eleven language buttons in a popup that ends in one of two ways. Closing it keeps the
 * language and, on the main screen, tells the bridge that this screen is in front again. Choosing
 * stores the language, removes the popup and replaces the whole scene.
 */
#include "Classes/locale/LanguageSelection.h"

#include "Classes/app/Sound.h"
#include "Classes/bridge/MyIntelligency.h"
#include "Classes/bridge/demoClass.h"
#include "Classes/shell/HelloWorld.h"

namespace marrowpine {
namespace {

constexpr std::array kColumns{310, 510, 710};
constexpr std::array kRows{620, 480, 310, 150};
constexpr float kButtonScale = 0.5f;

}  // namespace

void LanguageSelection::init() {
  MyIntelligency::setMainScreen(false);
  setTouchEnabled(true);

  const auto blocker = addButton("PopUp_Bg.png", kWindowCentre);
  blocker->addSprite("PopUp_Box.png", blocker->size().centre());
  addButton("PopUp_Close.png", {815, 710}, [this] { close(); });
  for (int language = 0; language <= kEnglish; ++language) {
    // Three to a row: language 5 gives column 2 and row 1, so {710, 480}; the last, 10, lands at
    // {510, 150}.
    const Point position{kColumns[language % kColumns.size()], kRows[language / kColumns.size()]};
    addButton(format("Language_%d.png", language), position, [this, language] {
      choose(language);
    })->setScale(kButtonScale);
  }
}

void LanguageSelection::close() {
  if (game.Running_view == View::MainScreen) {
    MyIntelligency::setMainScreen(true);
    MyIntelligency::ShowMore();
  }
  demoClass::QVRPromotion_ShowMoreButton();
  playClick();
  removeFromParent();
}

void LanguageSelection::choose(int language) {
  demoClass::QVRPromotion_ShowMoreButton();
  playClick();
  game.LanguageID = language;
  // One flush for both, so that the file never says "chosen" without the choice.
  settings().setBool("IsLocalAppLanguage", true);
  settings().setInt("MyLanguageCode", language);
  settings().flush();
  // From here on only the parameter and outside calls are used, as the popup may lose its last
  // owner here.
  removeFromParent();
  demoClass::My_LanguageCodeIs(language);
  director().replaceScene(HelloWorld::scene());
}

void LanguageSelection::touchesEnded(Touches touches) {
  debugLog("X==%f ,%f", touches.front().position.x, touches.front().position.y);
}

}  // namespace marrowpine
