/*
 * Covers the level with a short animation, then speaks the instruction listed for game.Which_Phase
 * and takes itself away.
 */
#include "Classes/shell/LoadingScreen.h"

namespace marrowpine {
namespace {

// Level number and sound; a level without a row starts in silence.
constexpr std::pair<int, const char*> kInstructions[] = {
    {2, "lets join the button.ogg"},
    {4, "you need to save bubles & game points.ogg"},
    {5, "Put the buttons in a perticuler basket .ogg"},
    {12, "you need to match the button with the color indicated.ogg"},
    {13, "you need to plase the correct alphabet.ogg"},
    {14, "save the bug from the buttons.ogg"},
    {15, "you need to save the buttons from falling in the water.ogg"},
    {18, "hey lets do the car racing.ogg"},
    {19, "lets play a game.ogg"},
};

}  // namespace

void LoadingScreen::init() {
  addButton("loading1.png", kWindowCentre, {}, 1);
  const auto animation = addSprite("loading1.png", kWindowCentre, 2);
  animation->setScale(1.4f);
  // Four frames of 0.2 seconds and a rest of 0.2 make one second in all.
  animation->run(
      sequence(animate(0.2, numbered("loading%d.png", 1, 4)), delay(0.2), call([this] { removeClass(); })));
}

void LoadingScreen::removeClass() {
  for (const auto& [level, instruction] : kInstructions) {
    if (level == game.Which_Phase) audio().playEffect(instruction);
  }
  // Kept last, because the parent may hold the last reference to this layer.
  removeFromParent();
}

}  // namespace marrowpine
