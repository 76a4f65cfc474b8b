#include "Classes/shell/StarCollection.h"

#include <algorithm>

namespace marrowpine {
namespace {

// Far more than a play brings, and as many digits as the map's plate has room for.
constexpr int kMostStars = 9999;

std::string bestStarsKey(int level) { return format("StarOfLavel_%d", level); }

}  // namespace

void StarCollection::init() {
  const auto panel = addSprite("BackPanel_Star_And_Time.png", {118, 714}, 1);
  number_ = panel->add(Label::create("0", {.size = 50}), {82, 45}, 2);
  everyStep(&StarCollection::updateStar);
}

void StarCollection::updateStar() {
  number_->setText(std::to_string(game.currantStar));
  if (game.currantStar >= 100) number_->setFontSize(game.currantStar < 1000 ? 40 : 30);
}

void StarCollection::earnStar() {
  if (game.currantStar < getStar()) return;
  settings().setInt(bestStarsKey(game.Which_Phase), game.currantStar);
  settings().flush();
}

// An edited or damaged file may hold anything.
int StarCollection::getStarInLavel(int level) {
  return std::clamp(settings().getInt(bestStarsKey(level)), 0, kMostStars);
}

}  // namespace marrowpine
