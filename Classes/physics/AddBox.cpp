/*
 * Gives a numbered box its body and its shape.
 */
#include "Classes/physics/AddBox.h"

namespace marrowpine {
namespace {

// Half sizes: the full box is 4 by 4.7 metres.
const b2Vec2 kHalfSizeMetres{2, 2.35f};
constexpr Material kMaterial{.friction = 1, .restitution = 0.5f};

}  // namespace

void AddBox::setBody(PhysicsWorld& world, float x, float y, int number) {
  value = number;
  follow(world.createBody(b2_dynamicBody, {x, y}));
  addBoxFixture(*getBody(), kHalfSizeMetres, kMaterial);
  // Keeps fast boxes from tunnelling through one another.
  getBody()->SetBullet(true);
}

}  // namespace marrowpine
