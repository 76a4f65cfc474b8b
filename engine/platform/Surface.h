// A host's drawing area, in pixels from its top left corner. The design space is stretched over all of it.
#pragma once

#include "engine/scene/Geometry.h"

namespace engine {

struct Surface {
  int width = 1;
  int height = 1;

  constexpr Point toDesign(Point pixel) const {
    return {pixel.x / width * kWindowSize.width, (1 - pixel.y / height) * kWindowSize.height};
  }
};

}  // namespace engine
