// What the levels that are played on more ground than the window shows have in common.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

// One step of scrolling a garden of twice the window's size, centred on its node: a `lead` near an edge of
// the window brings that side into view.
void scrollGarden(Node& garden, Point lead, float pointsPerStep);

// Squeezes the first leaf that lies near a point of the leaves' own space, and tells whether there was one.
bool pressLeafAt(std::span<const Ref<Sprite>> leaves, Point point);

}  // namespace marrowpine
