/*
 * Sets up a Box2D world and wraps its calls, turning design points into metres on the way in. The
 * world is wired to its own listener and debug view when it is built, so each step brings the
 * contact list up to date. Each instance also enters its world in one process-wide list, which the
 * body count sums, and takes it out again when destroyed.
 */
#include "Classes/physics/PhysicsWorld.h"

#include "engine/platform/Log.h"

namespace marrowpine {
namespace {

// Never destroyed: a screen may still be alive when the process ends.
std::vector<const b2World*>& liveWorlds() {
  static auto* worlds = new std::vector<const b2World*>;
  return *worlds;
}

}  // namespace

b2Fixture* addFixture(b2Body& body, const b2Shape& shape, const Material& material) {
  b2FixtureDef definition;
  // Box2D clones the shape, so the helpers below may pass one that lives on their stack.
  definition.shape = &shape;
  definition.density = material.density;
  definition.friction = material.friction;
  definition.restitution = material.restitution;
  definition.filter.groupIndex = material.group;
  return body.CreateFixture(&definition);
}

b2Fixture* addCircleFixture(b2Body& body, float radius, const Material& material) {
  b2CircleShape circle;
  circle.m_radius = radius;
  return addFixture(body, circle, material);
}

b2Fixture* addBoxFixture(b2Body& body, b2Vec2 halfSize, const Material& material) {
  b2PolygonShape box;
  box.SetAsBox(halfSize.x, halfSize.y);
  return addFixture(body, box, material);
}

b2Fixture* addEdgeFixture(b2Body& body, engine::Point from, engine::Point to, const Material& material) {
  b2EdgeShape edge;
  edge.SetTwoSided(toMetres(from), toMetres(to));
  return addFixture(body, edge, material);
}

void placeBody(b2Body& body, engine::Point position) {
  // The angle and the velocity stay as they were.
  body.SetTransform(toMetres(position), body.GetAngle());
  body.SetAwake(true);
}

PhysicsWorld::PhysicsWorld(b2Vec2 gravity) : world_(gravity) {
  debugDraw_.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit | b2Draw::e_aabbBit | b2Draw::e_pairBit |
                      b2Draw::e_centerOfMassBit);
  world_.SetDebugDraw(&debugDraw_);
  world_.SetContactListener(&contactListener_);
  liveWorlds().push_back(&world_);
}

// Runs before the members are destroyed, so the list does not keep a world that is gone.
PhysicsWorld::~PhysicsWorld() { std::erase(liveWorlds(), &world_); }

int PhysicsWorld::liveBodies() {
  int bodies = 0;
  for (const b2World* world : liveWorlds()) bodies += world->GetBodyCount();
  return bodies;
}

b2Body* PhysicsWorld::createBody(b2BodyType type, engine::Point position, b2BodyDef definition) {
  definition.type = type;
  definition.position = toMetres(position);
  b2Body* body = world_.CreateBody(&definition);
  // Without a mass it would hang in the air.
  const b2MassData unitMass{.mass = 1, .center = {0, 0}, .I = 0};
  if (type == b2_dynamicBody) body->SetMassData(&unitMass);
  return body;
}

b2MouseJoint* PhysicsWorld::createMouseJoint(b2Body& anchor, b2Body& body, const Pull& pull) {
  b2MouseJointDef definition;
  definition.bodyA = &anchor;
  definition.bodyB = &body;
  definition.collideConnected = true;
  definition.target = body.GetWorldCenter();
  // The limit grows with the mass: at 100 a kilogram, a body of 2 kg is pulled with at most 200
  // newtons. The mass is read once, so fixtures with a density belong on the body before this
  // call.
  definition.maxForce = pull.forcePerKilogram * body.GetMass();
  // A static anchor has no mass, so the spring is tuned to the body's mass alone.
  b2LinearStiffness(definition.stiffness, definition.damping, pull.hertz, pull.dampingRatio, &anchor, &body);
  body.SetAwake(true);
  return static_cast<b2MouseJoint*>(world_.CreateJoint(&definition));
}

void PhysicsWorld::step(const Stepping& stepping) {
  world_.Step(stepping.seconds, stepping.velocityIterations, stepping.positionIterations);
}

void PhysicsWorld::drawDebug(engine::DrawList& list, const engine::Transform& toScreen) {
  if (engine::logging()) debugDraw_.draw(world_, list, toScreen);
}

}  // namespace marrowpine
