// A screen's Box2D world, with its contact list and its debug view. Places are given in design points;
// the sizes of shapes, velocities and forces stay in Box2D's metres.
//
// The world owns its bodies, and all of them go with it. Whatever has no short form here is reached by `->`.
#pragma once

#include "Classes/physics/GLESDebugDraw.h"
#include "Classes/physics/Metres.h"
#include "Classes/physics/MyContactListener.h"

namespace marrowpine {

// What a fixture is made of, with Box2D's defaults. Fixtures of the same negative group never collide.
struct Material {
  float density = 0;
  float friction = 0.2f;
  float restitution = 0;
  int16 group = 0;
};

b2Fixture* addFixture(b2Body& body, const b2Shape& shape, const Material& material = {});
// Both are centred on the body, and measured in metres.
b2Fixture* addCircleFixture(b2Body& body, float radius, const Material& material = {});
b2Fixture* addBoxFixture(b2Body& body, b2Vec2 halfSize, const Material& material = {});
// Solid from both sides. The ends are design points from the body's origin.
b2Fixture* addEdgeFixture(b2Body& body, engine::Point from, engine::Point to, const Material& material = {});
// Moves a body and wakes it, so that it does not hang asleep where it is put.
void placeBody(b2Body& body, engine::Point position);

class PhysicsWorld {
 public:
  struct Stepping {
    float seconds = 1.0f / 60;
    int velocityIterations = 80;
    int positionIterations = 50;
  };
  // How hard a mouse joint pulls.
  struct Pull {
    float forcePerKilogram = 0;
    float hertz = 0;
    float dampingRatio = 0;
  };

  // Sleeping and continuous collision are on.
  explicit PhysicsWorld(b2Vec2 gravity = {0, -10});
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  // How many bodies exist in the process.
  static int liveBodies();

  b2World* operator->() { return &world_; }
  // A dynamic body weighs 1 kg, and does not turn, until it gets a fixture that has a density.
  b2Body* createBody(b2BodyType type, engine::Point position = {}, b2BodyDef definition = {});
  // Holds `body` by its centre of mass; move it with SetTarget. `anchor` is any static body.
  b2MouseJoint* createMouseJoint(b2Body& anchor, b2Body& body, const Pull& pull);

  void step() { step(Stepping{}); }
  void step(const Stepping& stepping);
  const std::vector<MyContact>& contacts() const { return contactListener_.contacts; }
  // For the screen's own draw(). The outlines are a developer's aid, drawn only while the debug log is on:
  // a backdrop hides them, but under a view scale they would show beside it.
  void drawDebug(engine::DrawList& list, const engine::Transform& toScreen);

 private:
  // Declared before the world, so that they outlive it.
  MyContactListener contactListener_;
  GLESDebugDraw debugDraw_{POINTS_PER_METRE};
  b2World world_;
};

}  // namespace marrowpine
