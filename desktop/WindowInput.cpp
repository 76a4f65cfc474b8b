/*
 * Sorts SDL's events by device and passes them to the fingers in design coordinates. The picture's
 * place is worked out anew for each event from the window size handed in, so nothing here goes
 * stale after a resize. Whether a point lies on the picture matters for presses and new touches,
 * not for motion or release.
 */
#include "desktop/WindowInput.h"

#include "desktop/PicturePlace.h"

namespace marrowpine {

using engine::Point;

void WindowInput::handle(const SDL_Event& event, engine::Surface window) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      fingers_.mouseMoved(PicturePlace::within(window).toDesign({event.motion.x, event.motion.y}));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      handleButton(event.button, window);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleTouch(event.tfinger, window);
      break;
  }
}

void WindowInput::handleButton(const SDL_MouseButtonEvent& event, engine::Surface window) {
  const PicturePlace picture = PicturePlace::within(window);
  const Point place{event.x, event.y};
  const Point point = picture.toDesign(place);
  const bool onPicture = picture.contains(place);
  if (event.button == SDL_BUTTON_LEFT) {
    // Passed on wherever the pointer is, so that a drag from the picture that ends on a bar still
    // lifts its finger.
    if (event.state != SDL_PRESSED) return fingers_.leftReleased();
    // A press on a bar touches nothing.
    if (onPicture) fingers_.leftPressed(point, SDL_GetModState() & KMOD_SHIFT);
  } else if (event.button == SDL_BUTTON_RIGHT) {
    if (event.state != SDL_PRESSED) return fingers_.rightReleased();
    // On a bar the click still lets a parked finger go, but parks none.
    onPicture ? fingers_.rightPressed(point) : fingers_.letParkedGo();
  }
}

void WindowInput::handleTouch(const SDL_TouchFingerEvent& event, engine::Surface window) {
  // The place comes as a fraction of the window.
  const Point place{event.x * window.width, event.y * window.height};
  const PicturePlace picture = PicturePlace::within(window);
  // The finger keeps SDL's id, which ties its later motion and release to this touch. At 0.5
  // across a window 800 wide, its place is 400 before the change to design coordinates.
  const engine::Pointer finger{event.fingerId, picture.toDesign(place)};
  if (event.type == SDL_FINGERDOWN) {
    if (picture.contains(place)) fingers_.touchDown(finger);
  } else if (event.type == SDL_FINGERMOTION) {
    fingers_.touchMoved(finger);
  } else {
    fingers_.touchUp(finger.id);
  }
}

}  // namespace marrowpine
