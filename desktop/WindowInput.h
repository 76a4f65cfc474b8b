// Takes the window's mouse and touch screen events to the game's fingers. Their places come in the window's
// units, from its top left corner, and reach the game through the place of its picture: a press or a touch
// that starts on a bar puts no finger down, and one that slides onto a bar stays at the picture's edge.
#pragma once

#include <SDL.h>

#include "desktop/Fingers.h"
#include "engine/platform/Surface.h"

namespace marrowpine {

class WindowInput {
 public:
  explicit WindowInput(Fingers& fingers) : fingers_(fingers) {}

  // `window` is the window's size in the units of the mouse. Events of other kinds are passed over.
  void handle(const SDL_Event& event, engine::Surface window);

 private:
  void handleButton(const SDL_MouseButtonEvent& event, engine::Surface window);
  void handleTouch(const SDL_TouchFingerEvent& event, engine::Surface window);

  Fingers& fingers_;
};

}  // namespace marrowpine
