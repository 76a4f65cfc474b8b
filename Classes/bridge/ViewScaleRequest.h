// The Java part's request to squeeze every screen to a percentage of its height, on its way from a Java
// thread to the frame thread.
#pragma once

#include <string>

namespace marrowpine {

// From any thread. The text starts with a whole number: positive pins the screens to the top edge, negative
// to the bottom. No number, 0 or an absurd one is ignored.
void requestViewScale(const std::string& text);

// On the frame thread: writes the latest request, if one waits, into the game-wide state for the screens to
// find.
void applyViewScaleRequest();

}  // namespace marrowpine
