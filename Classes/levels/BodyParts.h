// The eleven parts of the puppet that "Do as said" asks for: what is said about each, where the view goes,
// where it answers to a touch, and how the hands point at it.
#pragma once

#include <optional>
#include <vector>

#include "Classes/app/Prelude.h"

namespace marrowpine {

struct BodyPart {
  struct Command {
    // Where the puppet's layers move to bring the part into view.
    Point zoom;
    const char* voice;
    // Spoken when the time to touch runs out, or when the child touches though told not to.
    const char* reminder;
  };

  // A box, in the level's points, from the position of one of the puppet's pictures. It does not grow with
  // the zoom.
  struct HitArea {
    const char* picture;
    Rect box;
  };

  // The beat of a pointing hand, in the level's points.
  struct Pointing {
    Point from;
    Point to;
    std::optional<Point> back{};
  };

  // The last word of the part's two text keys.
  const char* name;
  Command touch;
  Command doNotTouch;
  std::vector<HitArea> hitAreas;
  // The hint starts where the first hand does.
  std::vector<Pointing> hands;
};

inline constexpr int kBodyPartCount = 11;
extern const std::array<BodyPart, kBodyPartCount> kBodyParts;

}  // namespace marrowpine
