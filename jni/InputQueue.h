// Carries touches, the back key and tilt from whichever Java thread reports them to the frame thread.
//
// What waits is bounded, whatever the app sends and however long a frame takes. A finger's moves that wait
// are folded into its latest, as touch systems do. Past kMostWaiting the oldest goes, with one log line for a
// whole flood. A down goes together with what waits of the rest of its touch; its moves and lift that come
// later find no such finger down, and the game passes over them. The lift of a finger that the game holds is
// never dropped, or the finger would stay down; a second lift of it, which ends nothing, is not kept.
#pragma once

#include <algorithm>
#include <deque>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include "Classes/bridge/DropNotice.h"
#include "engine/input/InputDispatcher.h"
#include "engine/platform/Surface.h"

namespace marrowpine {

class InputQueue {
 public:
  using Pointer = engine::Pointer;

  // With moves folded, what waits between two frames is each touch's down, latest move and lift, and the
  // back key. Ten fingers that each tap ten times a second, faster than a child can, make 200 downs and lifts
  // a second: this holds more than a second of that without a frame.
  static constexpr std::size_t kMostWaiting = 256;
  // Devices report ten fingers at most, and the game follows five.
  static constexpr std::size_t kMostFingersMoved = 16;

  // Places are the app's surface pixels, from the top left.
  void fingerDown(Pointer finger) { post({Kind::Down, {finger}}); }
  void fingersMoved(std::span<const Pointer> fingers) {
    const std::lock_guard lock(mutex_);
    Entry moved{Kind::Move, {}};
    for (const Pointer& finger : fingers.first(std::min(fingers.size(), kMostFingersMoved))) {
      if (has(moved.fingers, finger.id)) continue;
      foldWaitingMove(finger.id);
      moved.fingers.push_back(finger);
    }
    if (!moved.fingers.empty()) push(std::move(moved));
  }
  void fingerUp(Pointer finger) { post({Kind::Up, {finger}}); }
  void fingerCancelled(long id) { post({Kind::Cancel, {{id, {}}}}); }
  void backPressed() { post({Kind::Back, {}}); }

  // Only the latest reading counts, so a sensor left on in the background piles nothing up.
  void setTilt(engine::Point gravity) {
    const std::lock_guard lock(mutex_);
    tilt_ = gravity;
  }

  // Once a frame: a flood is told of again only after a second's worth of frames without a drop. Going to the
  // background hands over too, however often, and so is no frame.
  void frameDrawn() {
    const std::lock_guard lock(mutex_);
    drops_.frameEnded();
  }

  void drainInto(engine::InputDispatcher& input, const engine::Surface& surface) {
    const std::lock_guard lock(mutex_);
    for (Entry& entry : std::exchange(entries_, {})) {
      for (Pointer& finger : entry.fingers) finger.position = surface.toDesign(finger.position);
      switch (entry.kind) {
        case Kind::Down:
          hold(entry.fingers.front().id);
          input.pointerDown(entry.fingers.front());
          break;
        case Kind::Move:
          input.pointersMoved(entry.fingers);
          break;
        case Kind::Up:
          std::erase(held_, entry.fingers.front().id);
          input.pointerUp(entry.fingers.front());
          break;
        case Kind::Cancel:
          std::erase(held_, entry.fingers.front().id);
          input.pointerCancelled(entry.fingers.front().id);
          break;
        case Kind::Back:
          input.backKey();
          break;
      }
    }
    input.setTilt(tilt_);
  }

  void clear() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
    held_.clear();
    drops_.reset();
  }

 private:
  enum class Kind { Down, Move, Up, Cancel, Back };
  struct Entry {
    Kind kind;
    std::vector<Pointer> fingers;

    bool of(long id) const { return has(fingers, id); }
    bool lift() const { return kind == Kind::Up || kind == Kind::Cancel; }
    // A down or lift, which no fold or drop of moves may cross.
    bool bounds(long id) const { return kind != Kind::Move && kind != Kind::Back && of(id); }
  };

  // More than the fingers a device reports; the oldest are forgotten first.
  static constexpr std::size_t kMostRemembered = 16;

  static bool has(const std::vector<Pointer>& fingers, long id) {
    return std::ranges::find(fingers, id, &Pointer::id) != fingers.end();
  }

  void post(Entry entry) {
    const std::lock_guard lock(mutex_);
    if (entry.lift() && lifted(entry.fingers.front().id)) return;
    push(std::move(entry));
  }

  void push(Entry entry) {
    if (entries_.size() >= kMostWaiting) dropOldest();
    entries_.push_back(std::move(entry));
  }

  // Whether the finger's last down or lift that waits is a lift.
  bool lifted(long id) const {
    const auto last = std::ranges::find_if(entries_.rbegin(), entries_.rend(),
                                           [id](const Entry& entry) { return entry.bounds(id); });
    return last != entries_.rend() && last->lift();
  }

  // Takes the finger out of its move that waits, within the same touch.
  void foldWaitingMove(long id) {
    for (auto entry = entries_.end(); entry != entries_.begin();) {
      --entry;
      if (entry->bounds(id)) return;
      if (entry->kind == Kind::Move && entry->of(id)) {
        std::erase_if(entry->fingers, [id](const Pointer& finger) { return finger.id == id; });
        if (entry->fingers.empty()) entries_.erase(entry);
        return;
      }
    }
  }

  void dropOldest() {
    // A lift whose down waits comes after it, and goes with it.
    const auto oldest = std::ranges::find_if(entries_, [this](const Entry& entry) {
      return !entry.lift() || std::ranges::find(held_, entry.fingers.front().id) == held_.end();
    });
    if (oldest == entries_.end()) return;
    drops_.dropped();
    if (oldest->kind != Kind::Down) {
      entries_.erase(oldest);
      return;
    }
    // With what waits of the rest of its touch.
    const long id = oldest->fingers.front().id;
    for (auto entry = entries_.erase(oldest); entry != entries_.end();) {
      if (entry->bounds(id)) {
        if (entry->lift()) entries_.erase(entry);
        return;
      }
      std::erase_if(entry->fingers, [id](const Pointer& finger) { return finger.id == id; });
      entry = entry->kind == Kind::Move && entry->fingers.empty() ? entries_.erase(entry) : entry + 1;
    }
  }

  void hold(long id) {
    std::erase(held_, id);
    held_.push_back(id);
    if (held_.size() > kMostRemembered) held_.pop_front();
  }

  std::mutex mutex_;
  std::deque<Entry> entries_;
  // The fingers that the game holds down, as far as this queue has handed them over.
  std::deque<long> held_;
  DropNotice drops_{
      "Dropping the oldest of the app's touches and keys, which come faster than frames take them"};
  engine::Point tilt_;
};

}  // namespace marrowpine
