/*
 * Builds the pause buttons up front, hidden, and then serves either as the pause page or as the
 * result page. Presses go to the owner through one callback, and the panel itself changes no game
 * state. The result page is made by hiding part of the pause page and adding figures, and nothing
 * here turns it back.
 */
#include "Classes/minigames/MiniGamePanel.h"

#include "Classes/economy/QVRRewards.h"
#include "Classes/locale/Language.h"
#include "engine/text/BitmapLabel.h"

namespace marrowpine {

MiniGamePanel::MiniGamePanel(const MiniGameLooks& looks, const std::function<void(Button)>& onPress)
    : looks_(looks) {
  // An item without an action of its own: it is there to take the touches that miss the buttons.
  addItem(looks.backdrop, kWindowCentre)->setScale(looks.backdropScale.x, looks.backdropScale.y);
  pauseBox = addSprite("Pausegame_Box.png", kWindowCentre);
  // Each button copies onPress, which was passed by reference and may not outlive the constructor.
  closeItem = addItem("Pausegame_Close.png", looks.close, [onPress] { onPress(Button::Close); });
  restartItem = addItem("Pausegame_Button.png", {512, 490}, [onPress] { onPress(Button::Restart); });
  quitItem = addItem("Pausegame_Button.png", {512, looks.quitY}, [onPress] { onPress(Button::Quit); });
  addCaption(*restartItem, "Pausegame_RestartSign.png", "Restart", looks.restartTextSize);
  addCaption(*quitItem, "Pausegame_QuitSign.png", "Quit", looks.quitTextSize);
  setVisible(false);
}

Ref<MenuItem> MiniGamePanel::addItem(const std::string& picture, Point position,
                                     std::function<void()> onPress) {
  const auto item = addButton(picture, position, std::move(onPress));
  // Ahead of the game's own buttons, whenever those were switched on.
  item->menu().takeTouchesOneByOne({.priority = Menu::kPriority - 1, .swallows = true});
  return item;
}

// The sign says it for those who cannot read.
void MiniGamePanel::addCaption(MenuItem& button, const char* sign, const char* key, float size) {
  // Half the height serves as both coordinates, so the sign sits as far from the left end as from
  // the top. On a button of 300 by 80 it goes to (40, 40), and the caption to (150, 40).
  const Point centre = button.size().centre();
  button.addSprite(sign, {centre.y, centre.y});
  const TextStyle style{.font = "Cars", .size = size, .colour = looks_.textColour, .fit = {230, 76}};
  button.add(Label::create(QvrMultiLanguageString(key), style), centre);
}

void MiniGamePanel::showPause() {
  // The backdrop is left out of the bounce, because ending at scale 1 would undo the scale from
  // the looks.
  setVisible(true);
  for (Node* piece :
       std::array<Node*, 4>{pauseBox.get(), closeItem.get(), restartItem.get(), quitItem.get()}) {
    piece->setScale(0.8f);
    piece->run(eased(Ease::BounceOut, scaleTo(0.5, 1)));
  }
}

void MiniGamePanel::showResult(const Result& result) {
  setVisible(true);
  // Quit remains as the only button, and moves down to make room for the figures.
  closeItem->setVisible(false);
  restartItem->setVisible(false);
  quitItem->menu().setPosition({512, 210});
  addFigure("your score", looks_.yourScoreTitleY, result.score, 475);
  // Without a target there is no coin board, so coinLabel stays null and showCoins must not be
  // called.
  if (!result.recordIsTarget) return addFigure("High Score", looks_.highScoreTitleY, result.record, 325);

  addFigure("Target Score", looks_.targetTitleY, result.record, 325);
  const TextStyle style{.font = "Babycakes", .size = looks_.coinLabelSize, .fit = {110, 0}};
  coinLabel = addSprite("coin_bord.png", looks_.coinBoard)->add(Label::create("", style), looks_.coinLabel);
  showCoins(result.coins);
}

void MiniGamePanel::addFigure(const char* titleKey, float titleY, int value, float plateY) {
  const auto plate = addSprite("GameOver_Score.png", {512, plateY});
  // The figure is placed in the plate's own space, at 40 percent of its height; the title belongs
  // to the panel.
  const auto figure = plate->add(BitmapLabel::create(std::to_string(value), "MyFont.fnt"),
                                 {plate->size().width / 2, plate->size().height / 2.5});
  // A little smaller than the lettering, to leave air between the plates and their titles.
  figure->setScale(0.72f);
  const TextStyle style{.font = "Cars", .size = 50, .colour = looks_.textColour, .fit = {440, 48}};
  add(Label::create(QvrMultiLanguageString(titleKey), style), {512, titleY});
}

void MiniGamePanel::showCoins(int coins) { coinLabel->setText(std::to_string(coins)); }

}  // namespace marrowpine
