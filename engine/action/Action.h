// Actions: changes to a node that are spread over time. An Action is a value that only describes the
// change, so it can be kept, combined and run on any number of nodes:
//
//   ant->run(sequence(delay(1), spawn(moveTo(2, home), fadeOut(2)), call([this] { antArrived(); })));
//
// Durations are seconds. Each action reads its start value when it begins and ends exactly on its target.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

class Node;

// Two moments closer than this are the same moment.
inline constexpr double kTimeTolerance = 1e-5;

// One run of an action on one node.
class Playback {
 public:
  struct Target {
    Node& node;
    // Turns true when a callback stops the action, after which nothing more may be applied.
    const bool& stopped;
  };

  virtual ~Playback() = default;
  virtual void begin(const Target&) {}
  // `time` counts from begin(). The last call passes exactly the action's duration.
  virtual void advance(const Target& target, double time) = 0;
};

class Action {
 public:
  Action(double duration, std::function<std::unique_ptr<Playback>()> play);

  double duration() const { return duration_; }
  std::unique_ptr<Playback> play() const { return (*play_)(); }

 private:
  double duration_;
  std::shared_ptr<const std::function<std::unique_ptr<Playback>()>> play_;
};

// Moves add up: each applies its own increment, and a node placed elsewhere carries on from there.
Action moveTo(double duration, Point target);
Action moveBy(double duration, Point offset);
// The move that overrides: it sets the position, so the latest of several decides where the node is.
Action sendTo(double duration, Point target);
Action jumpTo(double duration, Point target, float height, int jumps);
Action jumpBy(double duration, Point offset, float height, int jumps);
// A Catmull-Rom curve through the points, with equal time for each segment.
Action splineThrough(double duration, std::vector<Point> points);

Action scaleTo(double duration, float scale);
Action scaleTo(double duration, float scaleX, float scaleY);
// Degrees, clockwise. rotateTo takes the short way round; exactly half a turn goes clockwise.
Action rotateTo(double duration, float degrees);
Action rotateBy(double duration, float degrees);
// fadeIn starts from 0 and fadeOut from 255, whatever the node's opacity.
Action fadeIn(double duration);
Action fadeOut(double duration);
// For a RadialProgress; percentages.
Action progressFromTo(double duration, float from, float to);
// For a Sprite: shows the pictures in turn and stays on the last.
Action animate(double secondsPerFrame, const std::vector<std::string>& pictures);

Action delay(double duration);
Action show();
Action hide();
Action place(Point position);
Action removeSelf();
Action call(std::function<void()> callback);
// Hands the callback the node that runs the action.
Action call(std::function<void(Node&)> callback);

Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> parts);
template <class... More>
Action sequence(Action first, More... more) {
  return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
// Runs the parts side by side, and lasts as long as the longest.
template <class... More>
Action spawn(Action first, More... more) {
  return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}
Action repeat(int times, Action action);
Action forever(Action action);

enum class Ease { BackIn, BackOut, BackInOut, BounceOut };
Action eased(Ease ease, Action action);

}  // namespace engine
