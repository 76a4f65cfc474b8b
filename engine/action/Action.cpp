// The actions that change one property of a node.
#include "engine/action/Action.h"

#include <algorithm>

#include "engine/render/Picture.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Sets a property for a fraction of the way. Easing may carry the fraction beyond 0 and 1.
using Change = std::function<void(Node&, float fraction)>;
// Reads the start value and gives the change that leads on from it.
using Beginning = std::function<Change(Node&)>;
using Path = std::function<Point(Point start, float fraction)>;

// One run of a change that depends on the fraction of time gone by. begin() lets `beginning_` read
// the node's start values and keeps the Change it returns, which advance() then applies. begin()
// must come first, as calling an empty std::function throws.
class Tween : public Playback {
 public:
  Tween(double duration, Beginning beginning) : duration_(duration), beginning_(std::move(beginning)) {}

  void begin(const Target& target) override { change_ = beginning_(target.node); }
  void advance(const Target& target, double time) override {
    // A duration of 0 gives the fraction 1 instead of a division by zero, so an instant action
    // makes its whole change at once.
    change_(target.node, duration_ > 0 ? static_cast<float>(time / duration_) : 1);
  }

 private:
  double duration_;
  Beginning beginning_;
  Change change_;
};

Action tween(double duration, Beginning beginning) {
  duration = std::max(duration, 0.0);
  // Each play() makes a new Tween with start values of its own, so one Action can run on several
  // nodes at the same time.
  return {duration, [=] { return std::make_unique<Tween>(duration, beginning); }};
}

// For changes that need no start value from the node.
Action change(double duration, Change change) {
  return tween(duration, [change](Node&) { return change; });
}

// Follows the path, shifted by whatever else moves the node meanwhile.
Action travel(double duration, Path path) {
  return tween(duration, [path](Node& node) {
    return [path, start = node.position(), last = node.position(), shift = Point{}](Node& node,
                                                                                    float fraction) mutable {
      // Whatever moved the node since the last call is added to the shift. If the path left it at
      // x 10 and another action took it to 15, the shift grows by 5, and a next path point of 20
      // puts the node at 25. This is how two moves on one node add up.
      shift += node.position() - last;
      last = path(start, fraction) + shift;
      node.setPosition(last);
    };
  });
}

// Each jump is a parabola that peaks at `height` halfway: 4 * 0.5 * 0.5 is 1. With two jumps, the
// fraction 0.25 is the top of the first. At fraction 1 the remainder is 0, so the node lands, and
// with no jumps the result is no offset.
Point hop(float fraction, float height, int jumps) {
  const float within = std::fmod(fraction * static_cast<float>(jumps), 1.f);
  return {0, 4 * height * within * (1 - within)};
}

// Needs at least one point. Fractions below 0 or above 1, which easing can produce, stay on the
// first or last point.
Point onSpline(const std::vector<Point>& points, float fraction) {
  if (fraction >= 1) return points.back();
  const int last = static_cast<int>(points.size()) - 1;
  const float along = std::max(fraction, 0.f) * static_cast<float>(last);
  // With four points there are three segments: the fraction 0.5 gives 1.5 along, so segment 1 with
  // t at 0.5.
  const int segment = static_cast<int>(along);
  const float t = along - static_cast<float>(segment);
  // Past the ends the end point is repeated, so the first and last segments have neighbours too.
  const auto at = [&](int offset) { return points[std::clamp(segment + offset, 0, last)]; };
  const Point leaving = (at(1) - at(-1)) / 2;
  const Point arriving = (at(2) - at(0)) / 2;
  // A cubic Hermite curve: t = 0 gives at(0) and t = 1 gives at(1). The slope at a point is half
  // the way between its neighbours, the same for the segments on both sides, so they join without
  // a corner.
  return lerp(at(0), at(1), t * t * (3 - 2 * t)) + leaving * (t * (1 - t) * (1 - t)) -
         arriving * (t * t * (1 - t));
}

// Rounds to the nearest whole opacity: halfway from 0 to 255 is 127.5, which becomes 128.
Change fading(int from, int to) {
  return [=](Node& node, float fraction) {
    node.setOpacity(static_cast<int>(std::lround(std::lerp(from, to, fraction))));
  };
}

Change turning(float from, float by) {
  return [=](Node& node, float fraction) { node.setRotation(from + by * fraction); };
}

}  // namespace

// Copies of an Action share one function, so copying does not duplicate the points or callbacks it
// holds.
Action::Action(double duration, std::function<std::unique_ptr<Playback>()> play)
    : duration_(duration), play_(std::make_shared<const decltype(play)>(std::move(play))) {}

// A jump with no height and no jumps is a straight line, and it adds up with other moves through
// travel().
Action moveTo(double duration, Point target) { return jumpTo(duration, target, 0, 0); }

Action moveBy(double duration, Point offset) { return jumpBy(duration, offset, 0, 0); }

// Unlike travel(), reads the position just once, at the beginning, and so overwrites what other
// actions did to it since.
Action sendTo(double duration, Point target) {
  return tween(duration, [=](Node& node) {
    return [=, start = node.position()](Node& node, float fraction) {
      node.setPosition(lerp(start, target, fraction));
    };
  });
}

// The shift from other moves stays in: a node pushed 5 to the right meanwhile ends 5 to the right
// of `target`.
Action jumpTo(double duration, Point target, float height, int jumps) {
  return travel(duration, [=](Point start, float fraction) {
    return lerp(start, target, fraction) + hop(fraction, height, jumps);
  });
}

Action jumpBy(double duration, Point offset, float height, int jumps) {
  return travel(duration, [=](Point start, float fraction) {
    return start + offset * fraction + hop(fraction, height, jumps);
  });
}

Action splineThrough(double duration, std::vector<Point> points) {
  // Still waits for the full duration, so the timing of a sequence around it is kept.
  if (points.empty()) return delay(duration);
  // The node's start is ignored, as the points are positions and not offsets. A node that is
  // elsewhere goes straight to the curve.
  return travel(duration,
                [points = std::move(points)](Point, float fraction) { return onSpline(points, fraction); });
}

Action scaleTo(double duration, float scale) { return scaleTo(duration, scale, scale); }

Action scaleTo(double duration, float scaleX, float scaleY) {
  return tween(duration, [=](Node& node) {
    return [=, start = Point{node.scaleX(), node.scaleY()}](Node& node, float fraction) {
      const Point scale = lerp(start, {scaleX, scaleY}, fraction);
      node.setScale(scale.x, scale.y);
    };
  });
}

Action rotateTo(double duration, float degrees) {
  return tween(duration, [=](Node& node) {
    // Gives a way between -180 and 180. From 350 to 10 it is 20, so the turn runs from -10, the
    // same angle as 350, up to 10.
    float way = std::remainder(degrees - node.rotation(), 360.f);
    // Half a turn can come out with either sign, and this makes both go clockwise.
    if (way == -180) way = 180;
    // Counted back from the target, so that it ends on exactly the angle that was asked for.
    return [=](Node& node, float fraction) { node.setRotation(degrees - way * (1 - fraction)); };
  });
}

// The angle is not reduced, so 720 makes two full turns and a negative one goes anticlockwise.
Action rotateBy(double duration, float degrees) {
  return tween(duration, [=](Node& node) { return turning(node.rotation(), degrees); });
}

Action fadeIn(double duration) { return change(duration, fading(0, 255)); }

Action fadeOut(double duration) { return change(duration, fading(255, 0)); }

Action progressFromTo(double duration, float from, float to) {
  return change(duration, [=](Node& node, float fraction) {
    // The cast to a reference throws std::bad_cast if the node is of another type.
    dynamic_cast<RadialProgress&>(node).setPercent(std::lerp(from, to, fraction));
  });
}

Action animate(double secondsPerFrame, const std::vector<std::string>& pictures) {
  if (pictures.empty()) return delay(0);
  auto frames = std::make_shared<std::vector<std::shared_ptr<const Picture>>>();
  // Loaded when the action is made, not when it runs. All its copies and runs share the list.
  for (const std::string& picture : pictures) frames->push_back(Picture::load(picture));
  const int count = static_cast<int>(frames->size());
  return change(secondsPerFrame * count, [frames, count](Node& node, float fraction) {
    // The tolerance keeps rounding from showing a frame late: a third of the way through three
    // frames may come out just under 1. At the end the index would be 3, which the clamp takes
    // back to 2.
    const int frame = static_cast<int>(double{fraction} * count + kTimeTolerance);
    dynamic_cast<Sprite&>(node).setPicture((*frames)[std::clamp(frame, 0, count - 1)]);
  });
}

Action delay(double duration) {
  return change(duration, [](Node&, float) {});
}

Action show() {
  return call([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return call([](Node& node) { node.setVisible(false); });
}

Action place(Point position) { return sendTo(0, position); }

Action removeSelf() {
  return call([](Node& node) { node.removeFromParent(); });
}

// The callback runs from advance(), not from begin() or when the action is made.
Action call(std::function<void()> callback) {
  return change(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

Action call(std::function<void(Node&)> callback) {
  return change(0, [callback = std::move(callback)](Node& node, float) { callback(node); });
}

}  // namespace engine
