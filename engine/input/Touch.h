// A finger, as layers and menus receive it.
#pragma once

#include <span>

#include "engine/scene/Geometry.h"

namespace engine {

inline constexpr int kMaxTouches = 5;

struct Touch {
  // The lowest number that was free when the finger came down: 0 to kMaxTouches - 1.
  int id = 0;
  // In the receiving layer's own space, so they compare with its children's boxes whatever its scale.
  Point position;
  Point previous;
  // In design points on the screen, for a layer that moves under the finger.
  Point onScreen;
};

// Never empty.
using Touches = std::span<const Touch>;

}  // namespace engine
