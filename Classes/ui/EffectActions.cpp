/*
 * Turns a named effect into actions on the node, with every movement measured from where the node
 * stands at the moment of the call. An effect that starts during a slide therefore takes that
 * halfway point as home.
 */
#include "Classes/ui/EffectActions.h"

namespace marrowpine {
namespace {

constexpr Point kUp{0, kWindowSize.height};
constexpr Point kRight{kWindowSize.width, 0};
constexpr double kShakeMoveSeconds = 0.03;
constexpr Point kShakeOffsets[] = {{3, 3},  {0, -4}, {-5, 0}, {3, 0.75}, {3, 3},  {0, -5}, {-5, 0}, {3, 3},
                                   {0, -4}, {-5, 0}, {3, 3},  {3, 3},    {0, -4}, {-5, 0}, {3, 3},  {0, 0}};

// Sixteen moves of 0.03 seconds take 0.48 in all, whatever duration the caller gave. The last
// offset is zero, which brings the node back exactly home.
Action shakeAround(Point home) {
  std::vector<Action> moves;
  for (const Point offset : kShakeOffsets) moves.push_back(moveTo(kShakeMoveSeconds, home + offset));
  return sequence(std::move(moves));
}

}  // namespace

void EffectActions::EntryAction(Node& node, double duration, double wait, ActionEffects effect) {
  const Point home = node.position();
  const auto start = [&](const Action& action) { node.run(sequence(delay(wait), action)); };
  const auto enterFrom = [&](Point offset, Ease ease) {
    // Moved out at once, before the wait, so the node is not seen at home until it slides in.
    node.setPosition(home + offset);
    start(eased(ease, moveTo(duration, home)));
  };
  // The node stays where it ends, a window's size away; it is not removed.
  const auto exitTo = [&](Point offset) { start(eased(Ease::BackIn, moveTo(duration, home + offset))); };
  // Takes twice the duration, there and back, and ends at scale 1 whatever the scale was before.
  const auto swellTo = [&](float scale) { start(sequence(scaleTo(duration, scale), scaleTo(duration, 1))); };

  switch (effect) {
    case ActionEffects::EnterFromTop:
      return enterFrom(kUp, Ease::BackOut);
    case ActionEffects::EnterFromBottom:
      return enterFrom(-kUp, Ease::BackOut);
    case ActionEffects::EnterFromLeft:
      return enterFrom(-kRight, Ease::BackOut);
    case ActionEffects::EnterFromRight:
      return enterFrom(kRight, Ease::BounceOut);
    case ActionEffects::ExitToTop:
      return exitTo(kUp);
    case ActionEffects::ExitToBottom:
      return exitTo(-kUp);
    case ActionEffects::ExitToLeft:
      return exitTo(-kRight);
    case ActionEffects::ExitToRight:
      return exitTo(kRight);
    case ActionEffects::Press:
      return swellTo(0.8f);
    case ActionEffects::Pulse:
      return swellTo(1.1f);
    case ActionEffects::Shake:
      node.stopAllActions();
      return start(shakeAround(home));
    case ActionEffects::Jelly:
      node.run(sequence(repeat(2, sequence(scaleTo(duration, 1.2f, 1), scaleTo(duration, 1, 1.2f))),
                        scaleTo(duration, 1)));
  }
}

}  // namespace marrowpine
