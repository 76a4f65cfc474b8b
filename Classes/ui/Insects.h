// The walking insects that many screens show: the patterns of their five frames, which face up.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

inline constexpr const char* kAnt = "LevelScreen_Ant%d.png";
inline constexpr const char* kBeetle = "LevelScreen_Beetle%d.png";
inline constexpr const char* kBug = "LevelScreen_Bug%d.png";
inline constexpr const char* kCockroach = "LevelScreen_cocK%d.png";

// Walks on the spot for ever.
inline Action walking(const char* frames, double secondsPerFrame = 0.1) {
  return forever(animate(secondsPerFrame, numbered(frames, 1, 5)));
}

inline Ref<Sprite> createWalker(const char* frames, float rotation, double secondsPerFrame = 0.1) {
  const auto walker = Sprite::create(format(frames, 1));
  walker->setRotation(rotation);
  walker->run(walking(frames, secondsPerFrame));
  return walker;
}

}  // namespace marrowpine
