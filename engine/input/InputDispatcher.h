// Collects what the host reports of fingers, the back key and tilt, and hands it to the layers on stage at
// the start of the next step. To be called from the thread that runs the steps.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

// A finger as the host knows it: under any id of its own, in design points.
struct Pointer {
  long id = 0;
  Point position;
};

class InputDispatcher {
 public:
  void pointerDown(Pointer pointer);
  void pointersMoved(std::span<const Pointer> pointers);
  void pointerUp(Pointer pointer);
  void pointerCancelled(long id);
  // Called from a touch handler, it comes before the events that are still waiting.
  void cancelAllPointers();
  void backKey();
  // Holds until the next reading; in g along the screen's axes.
  void setTilt(Point gravity) { tilt_ = gravity; }

 private:
  friend class Director;

  enum class Phase { Down, Move, Up, Cancel, CancelAll, BackKey };
  struct Event {
    Phase phase;
    std::vector<Pointer> pointers{};
  };
  struct Finger {
    bool down = false;
    // Whether layers that take sets hear of it.
    bool shared = false;
    long pointerId = 0;
    Point position;
    Point previous;
  };
  // Gives the scene that takes input, or null while none does. Asked again after every handler.
  using Receiver = std::function<Node*()>;

  void deliver(const Receiver& receiver);
  void handle(const Event& event, const Receiver& receiver);
  void press(Pointer pointer, const Receiver& receiver);
  void move(std::span<const Pointer> pointers, const Receiver& receiver);
  void lift(int id, Phase phase, const Receiver& receiver);
  void pressBackKey(const Receiver& receiver);
  // Takes every finger away from the scene; their later moves and ends count for nothing.
  void abandonFingers(Node& scene);
  void share(void (Layer::*handler)(Touches), const std::vector<int>& ids, const Receiver& receiver);
  std::optional<int> fingerOf(long pointerId) const;
  Touch touchFor(const Layer& layer, int id) const;
  static std::vector<Ref<Layer>> touchListeners(Node* scene, bool oneByOne);

  std::deque<Event> queue_;
  bool delivering_ = false;
  std::array<Finger, kMaxTouches> fingers_;
  Point tilt_;
};

}  // namespace engine
