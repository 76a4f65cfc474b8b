// The puppet on strings of "Do as said": its pictures on two swaying layers, which it adds to the level, the
// zoom onto a part, and whether a touch is on a part.
#pragma once

#include <map>

#include "Classes/levels/BodyParts.h"

namespace marrowpine {

class Puppet {
 public:
  // The layers are the level's own children, so that they pause with it.
  void addTo(Node& level, int z);
  void zoomTo(Point target);
  // The point is in the level's coordinates.
  bool isTouched(const BodyPart& part, Point point) const;

 private:
  Ref<Layer> bodyLayer;
  Ref<Layer> headLayer;
  std::map<std::string, Ref<Sprite>> pieces;
};

}  // namespace marrowpine
