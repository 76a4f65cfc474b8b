/*
 * Keeps the scene tree in drawing order, along with the actions and timers of its nodes. Attaching
 * a child to a node on stage sends enter down the new branch; removing it sends exit and then
 * cleanUp down the same branch. Actions and timers are listed here as shared objects with a
 * stopped or cancelled flag, so that whoever still holds one after it leaves its list can tell
 * that it has ended.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Menu.h"

namespace engine {
namespace {

int liveNodes = 0;

}  // namespace

int Node::liveCount() { return liveNodes; }

std::uint64_t Node::nextSerial() {
  // Counts from 1, so a running action never gets the value of ActionId::None, which is 0.
  static std::uint64_t serial = 0;
  return ++serial;
}

Node::Node() { ++liveNodes; }

Node::~Node() {
  // A child may outlive its parent through another Ref, and must not keep a dangling pointer to
  // it.
  for (const Ref<Node>& child : children_) child->parent_ = nullptr;
  --liveNodes;
}

Ref<Sprite> Node::addSprite(const std::string& picture, Point position, int z) {
  return add(Sprite::create(picture), position, z);
}

Ref<MenuItem> Node::addButton(const std::string& picture, Point position, std::function<void()> onPress,
                              int z) {
  return add(Menu::create(), position, z)->add(MenuItem::create(picture, std::move(onPress)));
}

void Node::attach(const Ref<Node>& child, int z) {
  // Moving a child from another parent is a full removal: its actions and timers end before it
  // arrives here.
  child->removeFromParent();
  child->parent_ = this;
  child->z_ = z;
  child->added_ = nextSerial();
  insertChild(child);
  if (onStage_) child->enter();
}

void Node::insertChild(Ref<Node> child) {
  // The first place with a greater z, hence behind all equals: a child of z 0 joining 0, 0, 1
  // becomes the third.
  const auto place =
      std::ranges::upper_bound(children_, child->z_, {}, [](const Ref<Node>& node) { return node->z_; });
  children_.insert(place, std::move(child));
}

void Node::setZ(int z) {
  z_ = z;
  if (!parent_) return;
  // The parent's list may hold the last Ref, so without this one the erase could destroy the node.
  const Ref<Node> self = shared_from_this();
  std::erase(parent_->children_, self);
  parent_->insertChild(self);
}

void Node::removeFromParent() {
  if (!parent_) return;
  const Ref<Node> self = shared_from_this();
  std::erase(parent_->children_, self);
  // Cleared before the callbacks below, so that a removeFromParent called from them returns at
  // once.
  parent_ = nullptr;
  if (Engine::current()) director().removed_.push_back(self);
  exit();
  cleanUp();
}

void Node::removeAllChildren() {
  for (const Ref<Node>& child : std::vector(children_)) child->removeFromParent();
}

void Node::enter() {
  if (onStage_) return;
  onStage_ = true;
  // Comes before onEnter, so that a pause made there stands.
  resume();
  onEnter();
  // In the order added, whatever their z: this is the order in which layers begin to listen.
  std::vector<Ref<Node>> children = children_;
  std::ranges::sort(children, {}, [](const Ref<Node>& node) { return node->added_; });
  for (const Ref<Node>& child : children) {
    // onEnter or an earlier sibling may have removed this child or taken the node off the stage. A
    // child that has already entered is not entered twice, as enter returns at once.
    if (onStage_ && child->parent_ == this) child->enter();
  }
}

void Node::exit() {
  if (!onStage_) return;
  onStage_ = false;
  onExit();
  for (const Ref<Node>& child : std::vector(children_)) child->exit();
}

void Node::cleanUp() {
  // Runs first, so that actions and timers started in onDiscard on this node are ended too.
  onDiscard();
  stopAllActions();
  cancelAllTimers();
  for (const Ref<Node>& child : std::vector(children_)) child->cleanUp();
}

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

Transform Node::toParent() const {
  Transform transform{scale_.x, 0, 0, scale_.y};
  if (rotation_ != 0) {
    const float cosine = std::cos(toRadians(rotation_));
    const float sine = std::sin(toRadians(rotation_));
    transform = {cosine * scale_.x, -sine * scale_.x, sine * scale_.y, cosine * scale_.y};
  }
  const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  // Puts the anchor at the position. With size 100 by 40, anchor (0.5, 0.5), scale 2 and position
  // (300, 200), the pivot (50, 20) scales to (100, 40) and the origin is (200, 160). Placed by
  // corner, the origin is (250, 180), so that the unscaled box would have its corner at the
  // position.
  const Point origin = position_ + ((placedByCorner_ ? pivot : Point{}) - transform.apply(pivot));
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Transform Node::toScreen() const { return parent_ ? parent_->toScreen() * toParent() : toParent(); }

Rect Node::boundingBox() const { return toParent().apply(Rect{0, 0, size_.width, size_.height}); }

Point Node::convertTo(const Node& other, Point point) const { return toSpaceOf(other).apply(point); }

Rect Node::boundingBoxIn(const Node& other) const {
  return toSpaceOf(other).apply(Rect{0, 0, size_.width, size_.height});
}

Transform Node::toSpaceOf(const Node& other) const {
  // An ancestor is reached without a detour over the screen, which would round and fail at scale 0.
  Transform upwards;
  for (const Node* node = this; node; node = node->parent_) {
    if (node == &other) return upwards;
    upwards = node->toParent() * upwards;
  }
  // Past the root, `upwards` leads to the screen, and the inverse leads from there down into the
  // other node.
  return other.toScreen().inverse() * upwards;
}

Node::ActionId Node::run(const Action& action) {
  actions_.push_back(
      std::make_shared<RunningAction>(RunningAction{nextSerial(), action.duration(), action.play()}));
  return ActionId{actions_.back()->serial};
}

void Node::stop(ActionId id) {
  // The assignment marks the matching action as stopped and also selects it for erasing.
  std::erase_if(actions_,
                [id](const auto& action) { return action->stopped = ActionId{action->serial} == id; });
  // An emptied list lifts the pause, or the next action run would be held by it.
  if (actions_.empty()) actionsPaused_ = false;
}

void Node::stopAllActions() {
  for (const auto& action : std::exchange(actions_, {})) action->stopped = true;
  actionsPaused_ = false;
}

void Node::once(double delay, Operation operation) {
  if (!isScheduled(operation)) every({.interval = delay, .repeats = 0}, operation);
}

void Node::every(Repeating timing, Operation operation) {
  if (Timer* timer = findTimer(operation)) {
    // A pending one-shot stays one: asking for it to repeat changes nothing while it waits.
    const bool oneShot = timer->timing.repeats == 0;
    if (!oneShot) timer->timing.interval = timing.interval;
  } else {
    timers_.push_back(std::make_shared<Timer>(Timer{nextSerial(), operation, timing}));
  }
}

Node::Timer* Node::findTimer(const Operation& operation) const {
  const auto found =
      std::ranges::find(timers_, operation, [](const auto& timer) { return timer->operation; });
  return found == timers_.end() ? nullptr : found->get();
}

bool Node::isScheduled(Operation operation) const { return findTimer(operation) != nullptr; }

void Node::cancel(Operation operation) {
  if (Timer* timer = findTimer(operation)) dropTimer(*timer);
}

void Node::cancelAllTimers() {
  while (!timers_.empty()) dropTimer(*timers_.back());
}

void Node::dropTimer(Timer& timer) {
  timer.cancelled = true;
  // May destroy the timer, so the reference must not be used after this.
  std::erase_if(timers_, [](const auto& each) { return each->cancelled; });
  if (timers_.empty()) timersPaused_ = false;
}

void Node::pause() {
  // Set only if there is something to hold: a node with an action but no timer holds the action,
  // while a timer added later runs.
  actionsPaused_ = !actions_.empty();
  timersPaused_ = !timers_.empty();
  updatePaused_ = updating_;
}

void Node::resume() { actionsPaused_ = timersPaused_ = updatePaused_ = false; }

void Node::visitVisible(const std::function<void(Node&, const Transform&)>& visitor,
                        const Transform& parentToScreen) {
  if (!visible_) return;
  const Transform toScreen = parentToScreen * toParent();
  auto child = children_.begin();
  // The list is sorted by z, so one pass suffices: children of z -1, 0 and 2 give the first child,
  // this node, then the other two.
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visitVisible(visitor, toScreen);
  visitor(*this, toScreen);
  for (; child != children_.end(); ++child) (*child)->visitVisible(visitor, toScreen);
}

}  // namespace engine
