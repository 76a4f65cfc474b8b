// The six mini-games, as their menu knows them.
#pragma once

#include <span>

#include "Classes/app/Prelude.h"

namespace marrowpine {

struct MiniGameEntry {
  // 1 to 6; it also numbers the game's badge key.
  int number;
  const char* icon;
  // The stored bool that is true while the game should open with its help page.
  const char* helpKey;
  Ref<Scene> (*scene)();
};

std::span<const MiniGameEntry> miniGames();

}  // namespace marrowpine
