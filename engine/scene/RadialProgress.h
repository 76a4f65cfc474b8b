// A picture of which only a sector shows, measured from twelve o'clock: the face of a clock.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class RadialProgress : public Node {
 public:
  static Ref<RadialProgress> create(const std::string& picture) {
    return std::make_shared<RadialProgress>(picture);
  }
  explicit RadialProgress(const std::string& picture);

  void setPicture(const std::string& picture);
  // 0 to 100; 0 at first.
  float percent() const { return percent_; }
  void setPercent(float percent);
  // The sector grows anticlockwise, so that a falling percentage eats it clockwise.
  void setReversed(bool reversed) { reversed_ = reversed; }

  void draw(DrawList& list, const Transform& toScreen) override;
  Appearance appearance() const override;

 private:
  std::shared_ptr<const Picture> picture_;
  float percent_ = 0;
  bool reversed_ = false;
};

}  // namespace engine
