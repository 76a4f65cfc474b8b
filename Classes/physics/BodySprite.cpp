/*
 * Derives the sprite's transform from its body, or from its own fields when it has none.
 */
#include "Classes/physics/BodySprite.h"

namespace marrowpine {

using namespace engine;

Transform BodySprite::toParent() const {
  if (!body_) return Sprite::toParent();
  const Point place = positionOf(*body_);
  const b2Rot turn = body_->GetTransform().q;
  // Shifts by the anchor first, so the body's origin falls on the anchor point.
  return Transform{turn.c, turn.s, -turn.s, turn.c, place.x, place.y} *
         Transform{.tx = -anchor().x * size().width, .ty = -anchor().y * size().height};
}

void BodySprite::follow(b2Body* body) {
  body_ = body;
  setPosition(positionOf(*body));
}

// Copies the pose before dropping the pointer, so the sprite does not jump.
void BodySprite::letGo() {
  if (!body_) return;
  setPosition(positionOf(*body_));
  setRotation(rotationOf(*body_));
  body_ = nullptr;
}

}  // namespace marrowpine
