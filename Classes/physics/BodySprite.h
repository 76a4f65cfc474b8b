// A sprite that stands where its Box2D body does. While it has one, its picture, its children and its
// bounding box follow the body at every moment, and its own position, rotation and scale are not used.
#pragma once

#include "Classes/physics/PhysicsWorld.h"
#include "engine/scene/Sprite.h"

namespace marrowpine {

class BodySprite : public engine::Sprite {
 public:
  using Sprite::Sprite;

  // The world owns it.
  b2Body* getBody() const { return body_; }
  engine::Transform toParent() const override;

 protected:
  void follow(b2Body* body);
  // The sprite stays where the body stands now.
  void letGo();

 private:
  b2Body* body_ = nullptr;
};

}  // namespace marrowpine
