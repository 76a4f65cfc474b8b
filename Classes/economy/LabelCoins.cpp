/*
 * Reads the stored balance ten times a second, so code that earns or spends coins need not tell
 * the board.
 */
#include "Classes/economy/LabelCoins.h"

#include "Classes/economy/QVRRewards.h"

namespace marrowpine {

LabelCoins::LabelCoins(Point board, Point amount) {
  addSprite("coin_bord.png", board);
  amount_ = add(Label::create(" 0", {.font = "DEBUSSY", .size = 30, .fit = {110, 0}}), amount);
  every(0.1, &LabelCoins::UpdateCoins);
}

void LabelCoins::UpdateCoins() { amount_->setText(std::to_string(QVRRewards::getCoins())); }

}  // namespace marrowpine
