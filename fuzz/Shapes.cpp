// Shape files, with every body they name put into one world, where they fall together for a while. A body
// whose place or turn is no longer a number fails the run.
#include <cmath>
#include <cstdlib>

#include "Classes/physics/ShapeCache.h"
#include "fuzz/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::PropertyList file = engine::PropertyList::parse(fuzz::text(data, size));
  marrowpine::ShapeCache cache;
  cache.addShapes(file);
  b2World world({0, -10});
  b2BodyDef ground;
  world.CreateBody(&ground);
  for (const engine::PropertyList& entry : file["bodies"].items()) {
    for (const b2BodyType type : {b2_dynamicBody, b2_kinematicBody}) {
      b2BodyDef definition;
      definition.type = type;
      cache.addFixturesToBody(world.CreateBody(&definition), entry.key());
    }
    cache.anchorPointForShape(entry.key());
  }
  for (int step = 0; step < 30; ++step) world.Step(1 / 60.0f, 8, 3);
  // Whatever the cache takes leaves every body somewhere, turned by some angle.
  for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (!body->GetPosition().IsValid() || !std::isfinite(body->GetAngle()) ||
        !std::isfinite(body->GetAngularVelocity())) {
      std::abort();
    }
  }
  return 0;
}
