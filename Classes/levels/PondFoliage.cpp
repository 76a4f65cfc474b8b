/*
 * Hangs five swaying leaves in a level and pulses those under a touch; until plantOn has run,
 * touch finds none.
 */
#include "Classes/levels/PondFoliage.h"

#include "Classes/app/Sound.h"
#include "Classes/ui/EffectActions.h"

namespace marrowpine {
namespace {

constexpr Point kStalks[] = {{122, 780}, {379, 900}, {589, 800}, {822, 900}, {985, 800}};

}  // namespace

void PondFoliage::plantOn(Node& level, int vineZ) {
  for (const Point stalk : kStalks) {
    const auto leaf = leaves_.emplace_back(level.addSprite("phase15_Leaf1.png", stalk, vineZ));
    // From 10 to 20 degrees, so the leaves swing unequally.
    const auto sway = static_cast<float>(10 + randomBelow(11));
    // Anchored at the top middle, the leaf swings from its upper end.
    leaf->setAnchor({0.5, 1});
    leaf->run(forever(sequence(rotateBy(5, sway), rotateBy(5, -sway))));
  }
  level.addSprite("phase15_Leaf2.png", {512, 133}, 20);
}

void PondFoliage::touch(Point point) const {
  for (const Ref<Sprite>& leaf : leaves_) {
    if (!leaf->contains(point)) continue;
    playClick();
    EffectActions::EntryAction(*leaf, 0.2, ActionEffects::Pulse);
  }
}

}  // namespace marrowpine
