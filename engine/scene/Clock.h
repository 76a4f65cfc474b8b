// Moves time on for the nodes on stage. Internal to the engine: the director calls it once a step.
#pragma once

#include <initializer_list>

#include "engine/scene/Node.h"

namespace engine {

struct Node::RunningAction {
  std::uint64_t serial;
  double duration;
  std::unique_ptr<Playback> playback;
  long steps = 0;
  bool stopped = false;
};

struct Node::Timer {
  std::uint64_t serial;
  Operation operation;
  Repeating timing;
  double elapsed = 0;
  bool cancelled = false;
};

class Clock {
 public:
  // Notes the start of a step: actions and timers made from now on wait for the next.
  Clock() : stepStart_(Node::nextSerial()) {}

  // Actions, then updates, then timers in the order scheduled. Null scenes are skipped.
  void tick(std::initializer_list<Node*> scenes);

 private:
  void collect(Node& node);
  void runActions(Node& node);
  void runTimers();
  static void runTimer(Node& node, Node::Timer& timer);

  std::uint64_t stepStart_;
  std::vector<Ref<Node>> busy_;
  std::vector<std::shared_ptr<Node::RunningAction>> actions_;
};

}  // namespace engine
