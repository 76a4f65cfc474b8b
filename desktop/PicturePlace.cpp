/*
 * Fits the design's shape into a window by keeping one side and shortening the other.
 */
#include "desktop/PicturePlace.h"

#include <cmath>

namespace marrowpine {

using engine::kWindowSize;

PicturePlace PicturePlace::within(engine::Surface window) {
  engine::Surface size = window;
  // The side that is short for the design's shape sets the scale.
  if (window.width * kWindowSize.height > window.height * kWindowSize.width) {
    size.width = static_cast<int>(std::lround(window.height * kWindowSize.width / kWindowSize.height));
  } else {
    size.height = static_cast<int>(std::lround(window.width * kWindowSize.height / kWindowSize.width));
  }
  // An odd remainder leaves the far bar one unit wider: 101 left over gives 50 and 51.
  return {(window.width - size.width) / 2, (window.height - size.height) / 2, size};
}

bool PicturePlace::contains(engine::Point inWindow) const {
  // The right and bottom edges are outside: from x 10, a width of 100 covers 10 to 109.
  return inWindow.x >= x && inWindow.x < x + size.width && inWindow.y >= y && inWindow.y < y + size.height;
}

}  // namespace marrowpine
