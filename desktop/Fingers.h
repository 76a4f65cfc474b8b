// Turns a mouse and a touch screen into the game's fingers. The left button is a finger, or with Shift two
// side by side. The right button's finger stays down after its drag, until the next right click.
#pragma once

#include <map>

#include "engine/input/InputDispatcher.h"

namespace marrowpine {

class Fingers {
 public:
  using Point = engine::Point;

  explicit Fingers(engine::InputDispatcher& input) : input_(input) {}

  void leftPressed(Point point, bool shift);
  void leftReleased();
  // Lets the parked finger go if there is one, and otherwise parks one at `point`.
  void rightPressed(Point point);
  void letParkedGo();
  void rightReleased() { parkedFollowsMouse_ = false; }
  void mouseMoved(Point point);

  // A touch screen's fingers, under ids that are not negative.
  void touchDown(engine::Pointer finger);
  void touchMoved(engine::Pointer finger);
  void touchUp(long id);

  // While off, there is one finger at most, and none is parked.
  void setMultiTouch(bool on);
  void cancelParked();
  void cancelAll();

  // The fingers that are down where the mouse pointer does not show them.
  std::vector<Point> unseen() const;

 private:
  void move(std::vector<engine::Pointer> fingers);
  void cancel(long id);

  engine::InputDispatcher& input_;
  std::map<long, Point> down_;
  bool multiTouch_ = true;
  bool parkedFollowsMouse_ = false;
};

}  // namespace marrowpine
