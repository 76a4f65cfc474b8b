// For levels in which each finger may hold pieces: structs with a `std::optional<int> finger`.
#pragma once

#include "engine/input/Touch.h"

namespace marrowpine {

// Calls `act(piece, position)` for each piece that one of the touches holds. It may let go of the piece.
template <class Pieces, class Act>
void forEachHeld(Pieces& pieces, engine::Touches touches, Act act) {
  for (const engine::Touch& touch : touches) {
    for (auto& piece : pieces) {
      if (piece.finger == touch.id) act(piece, touch.position);
    }
  }
}

}  // namespace marrowpine
