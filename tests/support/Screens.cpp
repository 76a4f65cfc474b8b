/*
 * Lists the routes as main, map, levels and mini-games, in that order; nothing is opened until a
 * route's function is called with a player.
 */
#include "tests/support/Screens.h"

#include "Classes/levels/LevelTable.h"
#include "Classes/minigames/MiniGameTable.h"

namespace marrowpine::testing {

std::vector<ScreenRoute> allScreens() {
  std::vector<ScreenRoute> screens = {{"main", &Player::toMainScreen}, {"map", &Player::toMap}};
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    screens.push_back({format("level%d", level), [level](Player& player) { player.openLevel(level); }});
  }
  for (const MiniGameEntry& entry : miniGames()) {
    // The entry is captured by reference, so the table must outlive the routes, whereas `level`
    // above is copied.
    screens.push_back({format("minigame%d", entry.number),
                       [&entry](Player& player) { player.openMiniGame(entry.number); }});
  }
  return screens;
}

}  // namespace marrowpine::testing
