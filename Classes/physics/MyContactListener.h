// Keeps the pairs of fixtures that touch now, in the order their contacts began.
#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace marrowpine {

struct MyContact {
  b2Fixture* fixtureA = nullptr;
  b2Fixture* fixtureB = nullptr;

  bool operator==(const MyContact&) const = default;
  // What touches `body`, on whichever side Box2D put it; null if the contact is not that body's.
  b2Body* partnerOf(const b2Body* body) const;
};

class MyContactListener : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Destroying a body or a fixture removes its entries at once: never do so while walking the list.
  std::vector<MyContact> contacts;
};

}  // namespace marrowpine
