// What the two shooting games have in common.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

// The endless quiver of a balloon or a jelly.
inline Action wobble() { return forever(sequence(scaleTo(0.15, 1, 0.9f), scaleTo(0.15, 1))); }

// Every shot takes the same time to a point beyond the screen, and is gone there.
inline Action flightTo(Point end) { return sequence(moveTo(2, end), removeSelf()); }

}  // namespace marrowpine
