/*
 * Queues what the pointers and the back key do, and hands it to the scene's layers in order when
 * deliver() is called. Layers with `oneByOne_` set are asked first and may claim a finger or
 * swallow it; what is not swallowed is then shared with the other touch layers as a list. A finger
 * keeps one slot in `fingers_` from press to lift, and the slot's index is the touch id that
 * layers see. Handlers may change the tree or end the scene, so the receiver is asked again before
 * most steps, and null means that the scene takes no more input.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

template <class Test>
void collectLayers(Node* node, const Test& wanted, std::vector<Ref<Layer>>& found) {
  if (!node) return;
  if (auto* layer = dynamic_cast<Layer*>(node); layer && wanted(*layer)) {
    found.push_back(std::static_pointer_cast<Layer>(node->shared_from_this()));
  }
  for (const Ref<Node>& child : node->children()) collectLayers(child.get(), wanted, found);
}

// A snapshot, which keeps the layers alive while their handlers change the tree.
template <class Test>
std::vector<Ref<Layer>> layersWhere(Node* scene, const Test& wanted) {
  std::vector<Ref<Layer>> found;
  collectLayers(scene, wanted, found);
  return found;
}

// Asked again just before a handler is called, since an earlier handler may have removed the layer
// or turned its touches off.
bool listening(const Layer& layer) { return layer.onStage() && layer.touchEnabled(); }

}  // namespace

void InputDispatcher::pointerDown(Pointer pointer) { queue_.push_back({Phase::Down, {pointer}}); }

void InputDispatcher::pointersMoved(std::span<const Pointer> pointers) {
  queue_.push_back({Phase::Move, {pointers.begin(), pointers.end()}});
}

void InputDispatcher::pointerUp(Pointer pointer) { queue_.push_back({Phase::Up, {pointer}}); }

void InputDispatcher::pointerCancelled(long id) { queue_.push_back({Phase::Cancel, {{id, {}}}}); }

void InputDispatcher::cancelAllPointers() {
  // A second cancel right behind the first has nothing left to cancel; an app that goes to the background
  // again and again with no step between would otherwise pile them up.
  if (!delivering_ && !queue_.empty() && queue_.back().phase == Phase::CancelAll) return;
  // During delivery the cancel goes ahead of the events still waiting, so it ends the fingers held
  // now. Otherwise it goes behind them: a press already queued is delivered first and then
  // cancelled.
  queue_.insert(delivering_ ? queue_.begin() : queue_.end(), {Phase::CancelAll});
}

void InputDispatcher::backKey() { queue_.push_back({Phase::BackKey}); }

void InputDispatcher::deliver(const Receiver& receiver) {
  Node* const scene = receiver();
  delivering_ = true;
  while (!queue_.empty()) {
    // Once the scene is leaving it would miss the end of the fingers it holds.
    if (scene && !receiver()) abandonFingers(*scene);
    // Taken out before it is handled, because a handler may put a cancel at the front of the
    // queue, and a later pop would remove that instead.
    const Event event = std::move(queue_.front());
    queue_.pop_front();
    handle(event, receiver);
  }
  delivering_ = false;
  // Tilt comes once per delivery, after all queued events, and reaches no one when the receiver is
  // null by then.
  for (const Ref<Layer>& layer :
       layersWhere(receiver(), [](const Layer& each) { return each.tiltEnabled_; })) {
    layer->tilted(tilt_);
  }
}

void InputDispatcher::handle(const Event& event, const Receiver& receiver) {
  switch (event.phase) {
    case Phase::Down:
      press(event.pointers.front(), receiver);
      break;
    case Phase::Move:
      move(event.pointers, receiver);
      break;
    case Phase::Up:
    case Phase::Cancel:
      if (const auto id = fingerOf(event.pointers.front().id)) {
        Finger& finger = fingers_[*id];
        // A cancelled finger stays where it was last seen, as its event carries no position; only
        // a lifted one takes the new place.
        finger.previous = finger.position;
        if (event.phase == Phase::Up) finger.position = event.pointers.front().position;
        lift(*id, event.phase, receiver);
      }
      break;
    case Phase::CancelAll:
      for (int id = 0; id < kMaxTouches; ++id) {
        if (fingers_[id].down) lift(id, Phase::Cancel, receiver);
      }
      break;
    case Phase::BackKey:
      pressBackKey(receiver);
      break;
  }
}

void InputDispatcher::press(Pointer pointer, const Receiver& receiver) {
  // A host that lost a finger's end must not leave it held for ever.
  if (const auto stale = fingerOf(pointer.id)) lift(*stale, Phase::Cancel, receiver);
  // The lowest free slot is taken. With every slot in use the finger is ignored, and its later
  // events find no slot either.
  const auto free = std::ranges::find(fingers_, false, &Finger::down);
  if (free == fingers_.end()) return;
  *free = {.down = true, .pointerId = pointer.id, .position = pointer.position, .previous = pointer.position};
  const int id = static_cast<int>(free - fingers_.begin());

  for (const Ref<Layer>& layer : touchListeners(receiver(), true)) {
    if (!receiver() || !listening(*layer)) continue;
    const Touch touch = touchFor(*layer, id);
    if (!layer->touchBegan(touch)) continue;
    layer->claimed_.push_back(touch);
    // touchBegan() itself may have made the layer stop listening, after the claim was earned but
    // before it was stored.
    if (!listening(*layer)) layer->cancelClaims();
    if (layer->oneByOne_->swallows) return;
  }
  // Not reached when a layer swallowed the finger, so `shared` stays false and share() also leaves
  // out its moves and its end.
  free->shared = receiver() != nullptr;
  share(&Layer::touchesBegan, {id}, receiver);
}

void InputDispatcher::move(std::span<const Pointer> pointers, const Receiver& receiver) {
  // Done for every finger, moved or not, so that one at rest shows no motion. A finger that went
  // from x 10 to 14 has 14 for both places when the next event moves only another finger.
  for (Finger& finger : fingers_) finger.previous = finger.position;
  std::vector<int> moved;
  for (const Pointer& pointer : pointers) {
    if (const auto id = fingerOf(pointer.id)) {
      fingers_[*id].position = pointer.position;
      moved.push_back(*id);
    }
  }
  if (moved.empty()) return;

  for (const Ref<Layer>& layer : touchListeners(receiver(), true)) {
    for (const int id : moved) {
      // Looked up afresh for each finger, because the handler may change the claims. For the same
      // reason the handler gets a copy of the touch.
      const auto claim = std::ranges::find(layer->claimed_, id, &Touch::id);
      if (!receiver() || claim == layer->claimed_.end()) continue;
      const Touch touch = *claim = touchFor(*layer, id);
      layer->touchMoved(touch);
    }
  }
  // These layers get every shared finger that is down, not just those that moved.
  std::vector<int> down;
  for (int id = 0; id < kMaxTouches; ++id) {
    if (fingers_[id].down) down.push_back(id);
  }
  share(&Layer::touchesMoved, down, receiver);
}

void InputDispatcher::lift(int id, Phase phase, const Receiver& receiver) {
  const bool ended = phase == Phase::Up;
  for (const Ref<Layer>& layer : touchListeners(receiver(), true)) {
    if (std::erase_if(layer->claimed_, [id](const Touch& touch) { return touch.id == id; }) == 0) continue;
    // If a handler before this one ended the scene, the rest of the claims are cancelled instead
    // of ended.
    const auto handler = ended && receiver() ? &Layer::touchEnded : &Layer::touchCancelled;
    (*layer.*handler)(touchFor(*layer, id));
  }
  share(ended ? &Layer::touchesEnded : &Layer::touchesCancelled, {id}, receiver);
  // Cleared last, since touchFor() and share() still read the slot.
  fingers_[id] = {};
}

void InputDispatcher::pressBackKey(const Receiver& receiver) {
  auto listeners = layersWhere(receiver(), [](const Layer& layer) { return layer.backKeyEnabled_; });
  std::ranges::sort(listeners, {}, [](const Ref<Layer>& layer) { return layer->backKeySince_; });
  for (const Ref<Layer>& layer : listeners) layer->backKeyPressed();
}

void InputDispatcher::abandonFingers(Node& scene) {
  // The real receiver is null by now, and lift() would find no layers through it. This one keeps
  // answering with the old scene, so its layers hear the cancels.
  const Receiver leaving = [&scene] { return &scene; };
  for (int id = 0; id < kMaxTouches; ++id) {
    if (fingers_[id].down) lift(id, Phase::Cancel, leaving);
  }
}

void InputDispatcher::share(void (Layer::*handler)(Touches), const std::vector<int>& ids,
                            const Receiver& receiver) {
  for (const Ref<Layer>& layer : touchListeners(receiver(), false)) {
    std::vector<Touch> touches;
    for (const int id : ids) {
      if (fingers_[id].shared) touches.push_back(touchFor(*layer, id));
    }
    if (!touches.empty() && receiver() && listening(*layer)) (*layer.*handler)(touches);
  }
}

std::optional<int> InputDispatcher::fingerOf(long pointerId) const {
  for (int id = 0; id < kMaxTouches; ++id) {
    if (fingers_[id].down && fingers_[id].pointerId == pointerId) return id;
  }
  return std::nullopt;
}

Touch InputDispatcher::touchFor(const Layer& layer, int id) const {
  const Transform toLayer = layer.toScreen().inverse();
  const Finger& finger = fingers_[id];
  return {id, toLayer.apply(finger.position), toLayer.apply(finger.previous), finger.position};
}

std::vector<Ref<Layer>> InputDispatcher::touchListeners(Node* scene, bool oneByOne) {
  auto listeners = layersWhere(scene, [oneByOne](const Layer& layer) {
    return layer.touchEnabled_ && layer.oneByOne_.has_value() == oneByOne;
  });
  // One-by-one layers go by lowest priority, then latest `touchSince_`, which is why a and b are
  // swapped in the pairs. Priorities 0, 0 and -1 with 5, 9 and 2 give the order 2, 9, 5. The
  // others go earliest first.
  std::ranges::sort(listeners, [oneByOne](const Ref<Layer>& a, const Ref<Layer>& b) {
    if (!oneByOne) return a->touchSince_ < b->touchSince_;
    return std::pair(a->oneByOne_->priority, b->touchSince_) <
           std::pair(b->oneByOne_->priority, a->touchSince_);
  });
  return listeners;
}

}  // namespace engine
