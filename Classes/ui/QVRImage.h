// A sprite with shorthands for making, placing and scaling it.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class QVRImage : public Sprite {
 public:
  static Ref<QVRImage> imageAdd(const std::string& picture) { return std::make_shared<QVRImage>(picture); }
  static Ref<QVRImage> imageAdd(Node& parent, const std::string& picture, float x, float y) {
    return parent.add(imageAdd(picture), {x, y});
  }
  using Sprite::Sprite;

  void applyPosition(float x, float y) { setPosition({x, y}); }
  void applyScale(float scale) { setScale(scale); }
  void applyScaleX(float scale) { setScale(scale, scaleY()); }
  void applyScaleY(float scale) { setScale(scaleX(), scale); }
};

}  // namespace marrowpine
