// Where the game's picture lies in the window: the largest rectangle of the design's shape that fits,
// centred, with plain bars beside it or above and below it. Counted from the window's top left corner, either
// in pixels or in the units of the mouse, which differ on a display of high density.
#pragma once

#include "engine/platform/Surface.h"

namespace marrowpine {

struct PicturePlace {
  int x = 0;
  int y = 0;
  engine::Surface size;

  static PicturePlace within(engine::Surface window);

  bool contains(engine::Point inWindow) const;
  // Past the design space's edges for a point on a bar.
  engine::Point toDesign(engine::Point inWindow) const {
    return size.toDesign(inWindow - engine::Point(x, y));
  }
};

}  // namespace marrowpine
