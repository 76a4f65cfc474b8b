/*
 * Adds the coins first, then centres the "+5" words, which wait a second and move off while
 * shrinking to nothing in another, after which the layer removes itself.
 */
#include "Classes/economy/Get5Coin.h"

#include "Classes/economy/QVRRewards.h"
#include "Classes/locale/Language.h"

namespace marrowpine {
namespace {

constexpr int kCoins = 5;

}  // namespace

void Get5Coin::init() {
  QVRRewards::EarnCoins(kCoins);
  const std::string words = format("+%d %s", kCoins, QvrMultiLanguageString("Bonus Coin"));
  const auto label =
      add(Label::create(words, {.size = 40, .colour = {255, 201, 60}, .outline = 4}), kWindowCentre, 500);
  label->run(
      sequence(delay(1), spawn(moveTo(1, {350, 700}), scaleTo(1, 0)), call([this] { removeFromParent(); })));
}

}  // namespace marrowpine
