// A node of the scene tree: a place, a size, children, and the actions and timers that run on it.
//
// A parent owns its children; whoever else holds a Ref merely keeps the object alive. Removing a node, or
// replacing its scene, ends its actions and timers and those of all below it. Any callback may add, remove,
// schedule, cancel or pause anything, itself included.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Timer.h"

namespace engine {

class DrawList;
class MenuItem;
class Sprite;

template <class T>
using Ref = std::shared_ptr<T>;

// What a node shows, for tools that read the screen.
struct Appearance {
  std::optional<std::string> picture{};
  std::optional<std::string> text{};
  std::optional<float> percent{};
  // Where it paints, in its own points, when that reaches beyond its box.
  std::optional<Rect> painted{};
};

class Node : public std::enable_shared_from_this<Node> {
 public:
  // An empty node of no size, for grouping others.
  static Ref<Node> create() { return std::make_shared<Node>(); }
  // How many nodes exist in the process.
  static int liveCount();

  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // ---- Tree. Children are placed from this node's lower-left corner. Equal z draws in the order added,
  // negative z under this node.
  template <class T>
  Ref<T> add(Ref<T> child, int z = 0) {
    attach(child, z);
    return child;
  }
  template <class T>
  Ref<T> add(Ref<T> child, Point position, int z = 0) {
    child->setPosition(position);
    return add(std::move(child), z);
  }
  Ref<Sprite> addSprite(const std::string& picture, Point position, int z = 0);
  // An item alone in a new menu at `position`. Without a callback it only swallows touches.
  Ref<MenuItem> addButton(const std::string& picture, Point position, std::function<void()> onPress = {},
                          int z = 0);
  // Does nothing without a parent. The object lives at least until the end of the step.
  void removeFromParent();
  void removeAllChildren();
  Node* parent() const { return parent_; }
  // In drawing order. Copy the list before a loop that adds, removes or reorders.
  const std::vector<Ref<Node>>& children() const { return children_; }
  bool onStage() const { return onStage_; }
  int z() const { return z_; }
  // Draws the node last among its siblings of that z.
  void setZ(int z);
  // A number for the game's own use; -1 until set.
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // ---- Place and looks.
  Point position() const { return position_; }
  void setPosition(Point position) { position_ = position; }
  Size size() const { return size_; }
  void setSize(Size size) { size_ = size; }
  // The fraction of the size that sits at the position, and about which the node scales and turns.
  Point anchor() const { return anchor_; }
  void setAnchor(Point anchor) { anchor_ = anchor; }
  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
  // Degrees, clockwise, stored as given.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  // Hiding a node hides its children too.
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // 0 to 255. Neither opacity nor colour passes to children.
  int opacity() const { return opacity_; }
  void setOpacity(int opacity);
  Colour colour() const { return colour_; }
  void setColour(Colour colour) { colour_ = colour; }

  // Axis-aligned, in the parent's space, after scale and rotation; valid while hidden.
  Rect boundingBox() const;
  // Whether the bounding box holds a point of the parent's space.
  bool contains(Point point) const { return boundingBox().contains(point); }
  bool overlaps(const Node& sibling) const { return boundingBox().intersects(sibling.boundingBox()); }
  virtual Transform toParent() const;
  Transform toScreen() const;
  // A point of this node's own space in the own space of any other node.
  Point convertTo(const Node& other, Point point) const;
  // The bounding box in the own space of any other node, such as the level far above.
  Rect boundingBoxIn(const Node& other) const;

  // ---- Actions run side by side in the order started, from the next step on and only on stage.
  enum class ActionId : std::uint64_t { None };
  ActionId run(const Action& action);
  // Harmless for an action that has ended.
  void stop(ActionId id);
  void stopAllActions();
  bool hasActions() const { return !actions_.empty(); }
  int actionCount() const { return static_cast<int>(actions_.size()); }

  // ---- Timers count from the next step on, only on stage, and fire after the step's actions. Asking again
  // for an operation never adds or restarts a timer: a pending one-shot keeps its time and a repeating timer
  // takes the new interval. To restart, cancel first.
  void once(double delay, Operation operation);
  void every(Repeating timing, Operation operation);
  void every(double interval, Operation operation) { every(Repeating{.interval = interval}, operation); }
  void everyStep(Operation operation) { every(Repeating{}, operation); }
  void cancel(Operation operation);
  void cancelAllTimers();
  bool isScheduled(Operation operation) const;

  // ---- Pause holds what this node alone runs now; touch and the back key stay on. Actions started on a
  // paused node that runs none do run, and so do timers on one that has none.
  void pause();
  void resume();

  // ---- Drawing. `toScreen` maps this node's own space to design points.
  virtual void draw(DrawList&, const Transform& /*toScreen*/) {}
  virtual Appearance appearance() const { return {}; }
  // Calls `visitor` for this node and all below it that are visible, in drawing order.
  void visitVisible(const std::function<void(Node&, const Transform& toScreen)>& visitor,
                    const Transform& parentToScreen = {});

 protected:
  // Called on going on stage (before the children) and on leaving it, also for a push and a pop.
  virtual void onEnter() {}
  virtual void onExit() {}
  // Called when the node or an ancestor is removed, or its scene is dropped; never for a push.
  virtual void onDiscard() {}
  // Called once a step, between actions and timers, after setUpdating(true).
  virtual void update() {}
  void setUpdating(bool updating) { updating_ = updating; }
  // Makes the position that of the lower-left corner; the anchor still fixes scaling and turning.
  void placeByCorner(bool byCorner = true) { placedByCorner_ = byCorner; }
  bool placedByCorner() const { return placedByCorner_; }
  // A number that grows with every call, for telling what came first.
  static std::uint64_t nextSerial();

 private:
  friend class Director;
  friend class Clock;
  struct RunningAction;
  struct Timer;

  void attach(const Ref<Node>& child, int z);
  void insertChild(Ref<Node> child);
  void enter();
  void exit();
  void cleanUp();
  Transform toSpaceOf(const Node& other) const;
  Timer* findTimer(const Operation& operation) const;
  void dropTimer(Timer& timer);

  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  std::vector<std::shared_ptr<RunningAction>> actions_;
  std::vector<std::shared_ptr<Timer>> timers_;
  std::uint64_t added_ = 0;
  Point position_;
  Point anchor_;
  Point scale_{1, 1};
  Size size_;
  float rotation_ = 0;
  int z_ = 0;
  int tag_ = -1;
  int opacity_ = 255;
  Colour colour_;
  bool visible_ = true;
  bool placedByCorner_ = false;
  bool onStage_ = false;
  bool updating_ = false;
  bool updatePaused_ = false;
  bool actionsPaused_ = false;
  bool timersPaused_ = false;
};

// Constructs a node and runs its `init()`. A class's `create()` is `return make<Class>();`.
template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
  auto node = std::make_shared<T>(std::forward<Arguments>(arguments)...);
  node->init();
  return node;
}

}  // namespace engine
