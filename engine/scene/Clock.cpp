/*
 * Gathers the nodes under the given scenes that have work to do, then runs their actions, their
 * updates and lastly their timers. The gathered list holds strong references, so a node that a
 * callback removes stays alive, and each phase checks again that it is on stage. Serial numbers
 * compared with stepStart_ hold back whatever was started during the step.
 */
#include "engine/scene/Clock.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {

void Clock::tick(std::initializer_list<Node*> scenes) {
  for (Node* scene : scenes) {
    if (scene) collect(*scene);
  }
  for (const Ref<Node>& node : busy_) runActions(*node);
  for (const Ref<Node>& node : busy_) {
    if (node->onStage_ && node->updating_ && !node->updatePaused_) node->update();
  }
  runTimers();
}

void Clock::collect(Node& node) {
  if (node.updating_ || !node.actions_.empty() || !node.timers_.empty())
    busy_.push_back(node.shared_from_this());
  for (const Ref<Node>& child : node.children_) collect(*child);
}

void Clock::runActions(Node& node) {
  if (!node.onStage_ || node.actionsPaused_) return;
  actions_.clear();
  // Works on a copy, since begin and advance may start or stop actions on this node.
  for (const auto& action : node.actions_) {
    if (action->serial < stepStart_) actions_.push_back(action);
  }
  // Actions started together all read their start values before any of them changes the node.
  for (const auto& action : actions_) {
    if (action->steps == 0) action->playback->begin({node, action->stopped});
  }
  for (const auto& action : actions_) {
    if (action->stopped) continue;
    // Time comes from the step count, so rounding errors don't add up. The last advance gets
    // exactly the duration.
    const double time = static_cast<double>(++action->steps) * kStepSeconds;
    const bool done = time >= action->duration - kTimeTolerance;
    action->playback->advance({node, action->stopped}, done ? action->duration : time);
    if (done) node.stop(Node::ActionId{action->serial});
  }
}

void Clock::runTimers() {
  std::vector<std::pair<std::shared_ptr<Node::Timer>, Node*>> timers;
  for (const Ref<Node>& node : busy_) {
    for (const auto& timer : node->timers_) {
      if (timer->serial < stepStart_) timers.emplace_back(timer, node.get());
    }
  }
  std::ranges::sort(timers, {}, [](const auto& entry) { return entry.first->serial; });
  for (const auto& [timer, node] : timers) {
    if (!timer->cancelled && node->onStage_ && !node->timersPaused_) runTimer(*node, *timer);
  }
}

void Clock::runTimer(Node& node, Node::Timer& timer) {
  Repeating& timing = timer.timing;
  const double due = timing.first > 0 ? timing.first : timing.interval;
  timer.elapsed += kStepSeconds;
  if (timer.elapsed < due - kTimeTolerance) return;

  // The remainder is carried, but whole steps are not: calls that did not fit are never made up for.
  timer.elapsed -= due;
  // With an interval of 0.025 s, the second step reaches 0.0333 and carries 0.0083, so the next
  // call comes one step later.
  if (timer.elapsed >= kStepSeconds - kTimeTolerance) timer.elapsed = 0;
  timing.first = 0;
  // Repeats of 2 gives three calls in all; a negative number never runs out.
  if (timing.repeats == 0) {
    node.dropTimer(timer);  // before the call, which may ask for it anew
  } else if (timing.repeats > 0) {
    --timing.repeats;
  }
  timer.operation(node);
}

}  // namespace engine
