// How a popup leaves by its close button.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

// The popup and all on it take no more touches and no back key; it shrinks to nothing and is then removed.
void shrinkAway(Layer& popup, double seconds);

}  // namespace marrowpine
