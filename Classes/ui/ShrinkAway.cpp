/*
 * Turns off touches and the back key down the popup's whole tree first, then runs the shrinking
 * and the removal as one sequence.
 */
#include "Classes/ui/ShrinkAway.h"

namespace marrowpine {
namespace {

void ignoreInput(Node& node) {
  if (auto* layer = dynamic_cast<Layer*>(&node)) {
    layer->setTouchEnabled(false);
    layer->setBackKeyEnabled(false);
  }
  for (const auto& child : node.children()) ignoreInput(*child);
}

}  // namespace

void shrinkAway(Layer& popup, double seconds) {
  ignoreInput(popup);
  popup.run(sequence(scaleTo(seconds, 0), removeSelf()));
}

}  // namespace marrowpine
