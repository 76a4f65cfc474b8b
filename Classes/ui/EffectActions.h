// Canned animations for any node: sliding in and out, a press, a pulse, a shake and a wobble.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

enum class ActionEffects {
  EnterFromTop,
  EnterFromBottom,
  EnterFromLeft,
  EnterFromRight,
  ExitToTop,
  ExitToBottom,
  ExitToLeft,
  ExitToRight,
  Press,
  Pulse,
  Shake,
  Jelly,
};

class EffectActions {
 public:
  // Runs the effect after `wait` seconds. Only Shake stops what the node is already running.
  static void EntryAction(Node& node, double duration, double wait, ActionEffects effect);
  static void EntryAction(Node& node, double duration, ActionEffects effect) {
    EntryAction(node, duration, 0, effect);
  }
};

}  // namespace marrowpine
