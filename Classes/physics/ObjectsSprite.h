// A fixed piece of scenery whose outline comes from a shape file.
#pragma once

#include "Classes/physics/BodySprite.h"
#include "Classes/physics/ShapeCache.h"

namespace marrowpine {

class ObjectsSprite : public BodySprite {
 public:
  static engine::Ref<ObjectsSprite> create(const std::string& picture) {
    return std::make_shared<ObjectsSprite>(picture);
  }
  using BodySprite::BodySprite;

  // Makes a static body at (x, y) in design points, from a shape that the shared cache has loaded.
  void setBody(PhysicsWorld& world, float x, float y, const std::string& shape) {
    follow(world.createBody(b2_staticBody, {x, y}));
    ShapeCache::sharedShapeCache().addFixturesToBody(getBody(), shape);
  }
};

}  // namespace marrowpine
