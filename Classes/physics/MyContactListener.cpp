/*
 * Adds a pair when Box2D reports that a touch began, erases it when the touch ends, and finds a
 * body's partner in a pair.
 */
#include "Classes/physics/MyContactListener.h"

#include <algorithm>

namespace marrowpine {

b2Body* MyContact::partnerOf(const b2Body* body) const {
  if (fixtureA->GetBody() == body) return fixtureB->GetBody();
  return fixtureB->GetBody() == body ? fixtureA->GetBody() : nullptr;
}

void MyContactListener::BeginContact(b2Contact* contact) {
  contacts.push_back({contact->GetFixtureA(), contact->GetFixtureB()});
}

void MyContactListener::EndContact(b2Contact* contact) {
  // A contact keeps its two fixtures in one order for life, so the pair compares equal.
  const auto ended = std::ranges::find(contacts, MyContact{contact->GetFixtureA(), contact->GetFixtureB()});
  if (ended != contacts.end()) contacts.erase(ended);
}

}  // namespace marrowpine
