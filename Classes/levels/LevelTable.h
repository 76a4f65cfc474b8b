// The nineteen levels, as the map, the shop and the help button know them.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

inline constexpr int kFirstLevel = 2;
inline constexpr int kLastLevel = 20;

struct LevelEntry {
  static constexpr int kFree = 0;

  int number;
  const char* title;
  // The number of the flag that buying it sets (see QVRCoinInapp), or kFree.
  int lock;
  Ref<Scene> (*scene)();

  // It has a lock and has not been bought.
  bool locked() const;
};

// Null for a number that is no level.
const LevelEntry* findLevel(int number);

}  // namespace marrowpine
