// What a particle description file says. The file is a property list whose keys, all optional, are the names
// of the members below; a Varied member `life` is given by "life" and "lifeSpread".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

struct ParticleDescription {
  // Each particle takes the value plus or minus up to the spread.
  struct Varied {
    float value = 0;
    float spread = 0;
  };

  // Nothing if the text is no property list, or if a particle could grow larger or live longer than any the
  // game could use, or if together they could cover more than `fits` allows. A capacity, rate or opacity out
  // of range is held to its bounds.
  static std::optional<ParticleDescription> parse(const std::string& text);

  // Whether all the particles that may be alive at once, drawn at their largest with a picture so many times
  // as tall as it is wide, cover no more than a few windows.
  bool fits(float aspect) const;

  // Plain squares without one.
  std::string picture;
  // The most particles alive at once; a file may ask for 2000 at most.
  int capacity = 0;
  // Births a second; by default as many as keep the capacity filled, and never more than fill it in a step.
  float rate = 0;
  // Seconds of emission; negative, or absent from the file, for endless.
  double duration = 0;
  Varied life;
  // Degrees anticlockwise from the x axis, and points a second.
  Varied angle;
  Varied speed;
  // "gravityX" and "gravityY".
  Point gravity;
  // "areaX" and "areaY": how far to either side of the emitter a particle may be born.
  Point area;
  // Widths in points; without an end size a particle keeps its own.
  Varied startSize;
  Varied endSize;
  bool keepsSize = true;
  // Degrees clockwise, and degrees a second.
  Varied rotation;
  Varied spin;
  // An array of "#rrggbb", of which each particle picks one.
  std::vector<Colour> colours;
  // 0 to 1, whatever the file says. The opacity starts to change at the fraction `fadeFrom` of a particle's
  // life.
  float startOpacity = 1;
  float endOpacity = 1;
  float fadeFrom = 0;
  bool additive = false;
};

}  // namespace engine
