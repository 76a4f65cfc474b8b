// The twenty-seven screens on which a child can play, and the way to each.
#pragma once

#include "tests/support/Player.h"

namespace marrowpine::testing {

struct ScreenRoute {
  // "main", "map", "level7", "minigame2".
  std::string name;
  // From the main screen or a game not yet launched. A mini-game is left at the start of its countdown.
  std::function<void(Player&)> open;
};

std::vector<ScreenRoute> allScreens();

}  // namespace marrowpine::testing
