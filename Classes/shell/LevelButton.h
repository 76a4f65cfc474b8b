// A level's button, as the map and the shop show it: with its title in English, and wordless otherwise.
#pragma once

#include "Classes/levels/LevelTable.h"

namespace marrowpine {

Ref<MenuItem> createLevelButton(const LevelEntry& level, std::function<void()> onPress);

}  // namespace marrowpine
