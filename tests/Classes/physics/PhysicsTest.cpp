/*
 * Checks the physics layer on top of Box2D: shape files turned into fixtures, and sprites,
 * contacts, joints and debug drawing tied to bodies. The helpers at the top write small shape
 * files as text, which go through PropertyList and a ShapeCache onto a fresh body, and the tests
 * then count or probe the fixtures Box2D really holds. Shape files, sprites and drawing measure in
 * points and Box2D in metres, at 32 points a metre, so many expected numbers below are one divided
 * by 32.
 */
#include "Classes/physics/AddBox.h"
#include "Classes/physics/ObjectsSprite.h"
#include "engine/platform/Log.h"
#include "tests/support/EngineFixture.h"

namespace marrowpine {
namespace {

using namespace engine;
using Physics = EngineFixture;

constexpr char kPicture[] = "phase5_Cart.png";

// Points are given as text, so a test can also pass one that does not parse or does not fit a
// float.
std::string polygon(std::initializer_list<const char*> points) {
  std::string xml;
  for (const char* point : points) xml += format("<string>{%s}</string>", point);
  return "<array>" + xml + "</array>";
}

// Each a name and its fixtures.
PropertyList shapeFile(const std::vector<std::pair<std::string, std::string>>& bodies) {
  std::string listed;
  for (const auto& [name, fixtures] : bodies) {
    listed += "<key>" + name + "</key><dict><key>anchorpoint</key><string>{ 0.5,0.25 }</string>" +
              "<key>fixtures</key><array>" + fixtures + "</array></dict>";
  }
  return PropertyList::parse(R"(<plist><dict><key>metadata</key><dict><key>format</key><integer>1</integer>
      <key>ptm_ratio</key><string>32</string></dict><key>bodies</key><dict>)" +
                             listed + "</dict></dict></plist>");
}

PropertyList shapeFile(const std::string& fixtures, const std::string& body = "thing") {
  return shapeFile({{body, fixtures}});
}

// Kept as text so that each value reaches the parser just as written. A test sets the one member
// it is about and leaves the rest at values that are accepted.
struct Stuff {
  const char* density = "1";
  const char* friction = "0.2";
  const char* restitution = "0";
};

std::string polygonFixture(const std::string& outlines, const Stuff& stuff = {}) {
  return format(R"(<dict><key>fixture_type</key><string>POLYGON</string><key>density</key><real>%s</real>
      <key>friction</key><real>%s</real><key>restitution</key><real>%s</real><key>polygons</key><array>)",
                stuff.density, stuff.friction, stuff.restitution) +
         outlines + "</array></dict>";
}

std::string circleFixture(const char* radius, const char* density = "1") {
  return format(R"(<dict><key>fixture_type</key><string>CIRCLE</string><key>density</key><real>%s</real>
      <key>circle</key><dict><key>radius</key><real>%s</real><key>position</key><string>{0,0}</string>
      </dict></dict>)",
                density, radius);
}

template <class Part>
std::string repeated(const Part& part, int times) {
  std::string parts;
  for (int made = 0; made < times; ++made) parts += part;
  return parts;
}

// Legs of one metre each.
const std::string kTriangle = polygon({"0,0", "32,0", "0,32"});

// Box2D makes one fixture for each polygon, so this can be more than the number of fixtures in the
// shape file.
int fixturesOf(const b2Body& body) {
  int count = 0;
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) ++count;
  return count;
}

void run(PhysicsWorld& world, int steps) {
  for (int done = 0; done < steps; ++done) world.step();
}

TEST_F(Physics, AShapeFileReplacesItsBodiesAndSkipsWhatBox2DCannotTake) {
  const auto circle = [](const char* radius, const char* position) {
    return format(R"(<dict><key>fixture_type</key><string>CIRCLE</string><key>isSensor</key><true/>
        <key>filter_groupIndex</key><integer>-3</integer><key>density</key><real>2.5</real><key>circle</key>
        <dict><key>radius</key><real>%s</real><key>position</key><string>{%s}</string></dict></dict>)",
                  radius, position);
  };
  const auto polygons = [](const std::string& outlines) {
    return "<dict><key>fixture_type</key><string>POLYGON</string><key>density</key><real>1</real>"
           "<key>polygons</key><array>" +
           outlines + "</array></dict>";
  };
  ShapeCache cache;
  // A first body of the same name. Were it kept beside its replacement, the body below would carry
  // a third fixture.
  cache.addShapes(shapeFile(circle("32", "64,0")));
  std::vector<std::string> log;
  setLogSink([&](const std::string& line) { log.push_back(line); });
  // Of the seven outlines only the triangle that is 96 wide can be used. The others have two
  // points, lie on one line, are a sliver 0.01 wide, hold a point that does not parse, have nine
  // points where Box2D takes eight, or reach far beyond any sensible size. The STAR fixture is of
  // no known type and is left out as well, while the circle after it must still arrive.
  cache.addShapes(shapeFile(
      polygons(polygon({"0,0", "32,0"}) + polygon({"0,0", "16,16", "32,32"}) +
               polygon({"0,0", "0.01,0", "0,32"}) + polygon({"0,0", "32,0", "0,32", "oops"}) +
               polygon({"0,0", "96,0", "0,32"}) +
               polygon({"0,0", "9,1", "18,4", "27,9", "36,16", "45,25", "54,36", "63,49", "72,64"}) +
               polygon({"0.5,0.9", "171e30,3e38", "156,10", "92,92", "-10,124", "-112,98", "-172,0"})) +
      "<dict><key>fixture_type</key><string>STAR</string></dict>" + circle("32", "64,0")));
  // Thousands of metres from the origin, where a body's inertia is lost in the rounding of Box2D's sums.
  cache.addShapes(shapeFile(polygons(polygon({"320000,0", "320096,0", "320000,32"})) +
                                circle("32", "100000,0") + circle("1", "3000,0"),
                            "far"));
  // The sink holds a reference to the local `log`, so it has to be taken off before the test ends.
  setLogSink({});
  // A file that cannot be found must leave the shapes already cached as they are.
  cache.addShapesWithFile("absent.plist");
  missing.clear();

  PhysicsWorld world;
  b2Body* body = world.createBody(b2_dynamicBody);
  cache.addFixturesToBody(body, "thing");
  const b2Fixture* round = body->GetFixtureList();  // newest first
  ASSERT_TRUE(round && round->GetNext());
  // The circle has its centre at 64 / 32 = 2 metres and a radius of 1, so it covers x from 1 to 3.
  EXPECT_TRUE(round->TestPoint({2.9f, 0}) && !round->TestPoint({0.9f, 0}));
  EXPECT_TRUE(round->IsSensor());
  EXPECT_EQ(round->GetFilterData().groupIndex, -3);
  EXPECT_EQ(round->GetDensity(), 2.5f);
  // The triangle is 3 metres wide and 1 high. At x = 2.5 its slanted side is still 0.17 up, so 0.1
  // lies inside.
  EXPECT_TRUE(round->GetNext()->TestPoint({2.5f, 0.1f}));
  EXPECT_EQ(round->GetNext()->GetNext(), nullptr);
  EXPECT_EQ(cache.anchorPointForShape("thing"), Point(0.5, 0.25));

  // Even the small circle is too far out. It sits at 3000 / 32 = 93.75 metres, whose square is
  // about 8789, where neighbouring floats lie 0.001 apart. Its own share of the inertia, half its
  // radius squared, is 0.0005 and gets lost in the sum.
  b2Body* far = world.createBody(b2_dynamicBody);
  cache.addFixturesToBody(far, "far");
  EXPECT_EQ(far->GetFixtureList(), nullptr);
  // Six outlines of the first file and the three shapes of the second.
  EXPECT_EQ(std::ranges::count(log, "ShapeCache::addShapesWithFile: Unusable shape skipped"), 6 + 3);
}

TEST_F(Physics, AFixtureOfAMaterialOutOfReachIsSkippedAndItsBodyStillTurns) {
  const auto circle = [](const char* position, const char* radius, const char* density,
                         const char* friction = "0.2", const char* restitution = "0.2") {
    return format(R"(<dict><key>fixture_type</key><string>CIRCLE</string><key>density</key><real>%s</real>
        <key>friction</key><real>%s</real><key>restitution</key><real>%s</real><key>circle</key>
        <dict><key>radius</key><real>%s</real><key>position</key><string>{%s}</string></dict></dict>)",
                  density, friction, restitution, radius, position);
  };
  std::vector<std::string> log;
  setLogSink([&](const std::string& line) { log.push_back(line); });
  // The first of the eight circles is the only usable one. Its inertia is 1.57. The second would
  // take away 1.33 and shift the centre of mass to -0.42, which costs another 0.41 and leaves
  // -0.16. The rest have a density that overflows a float, is huge or is nearly nothing, or a
  // friction or restitution out of range.
  ShapeCache cache;
  // Beside the first, the second would leave the body less than nothing to turn about its centre of mass.
  cache.addShapes(shapeFile(circle("0,0", "32", "1") + circle("40,0", "16", "-1") +
                            circle("0,0", "8", "1e39") + circle("0,0", "8", "1e30") +
                            circle("0,0", "8", "1e-44") + circle("0,0", "8", "1", "-0.5") +
                            circle("0,0", "8", "1", "1e39") + circle("0,0", "8", "1", "0.2", "7")));
  setLogSink({});

  PhysicsWorld world;
  b2Body* body = world.createBody(b2_dynamicBody);
  cache.addFixturesToBody(body, "thing");
  // A bad mass would show up in the position only after the world has moved the body.
  run(world, 10);
  ASSERT_NE(body->GetFixtureList(), nullptr);
  EXPECT_EQ(body->GetFixtureList()->GetNext(), nullptr);
  // A disc of radius 1 and density 1 weighs pi, and its inertia is half of that.
  EXPECT_NEAR(body->GetMass(), b2_pi, 1e-4);
  EXPECT_GT(body->GetInertia(), 1);
  EXPECT_TRUE(body->GetPosition().IsValid());
  EXPECT_EQ(std::ranges::count(log, "ShapeCache::addShapesWithFile: Unusable material skipped"), 7);
}

TEST_F(Physics, ABodyOfMorePartsThanTheGameCouldUseIsMissingAndWhatItWouldReplaceStays) {
  ShapeCache cache;
  cache.addShapes(shapeFile(circleFixture("32"), "nine fixtures"));
  const std::string onePolygon = polygonFixture(kTriangle);
  // The bounds are eight fixtures a body and sixteen polygons a fixture. One fixture beyond them
  // costs the whole body, even when the fixtures before it were fine, so nothing arrives in part.
  cache.addShapes(
      shapeFile({{"eight fixtures", repeated(onePolygon, 8)},
                 {"nine fixtures", repeated(onePolygon, 9)},
                 {"sixteen polygons", polygonFixture(repeated(kTriangle, 16))},
                 {"seventeen polygons", polygonFixture(repeated(kTriangle, 17))},
                 {"seventeen in the last", onePolygon + polygonFixture(repeated(kTriangle, 17))}}));
  // Reported in the order of the file.
  EXPECT_THAT(missing, ::testing::ElementsAre("shape nine fixtures", "shape seventeen polygons",
                                              "shape seventeen in the last"));
  missing.clear();

  PhysicsWorld world;
  const auto fixturesFor = [&](const std::string& name) {
    b2Body* body = world.createBody(b2_dynamicBody);
    cache.addFixturesToBody(body, name);
    return fixturesOf(*body);
  };
  EXPECT_EQ(fixturesFor("eight fixtures"), 8);
  EXPECT_EQ(fixturesFor("sixteen polygons"), 16);
  EXPECT_EQ(fixturesFor("seventeen polygons"), 0);
  EXPECT_EQ(fixturesFor("seventeen in the last"), 0);
  // Taken before the next body is made. Box2D puts a new body at the head of its list, so the
  // check against `kept` proves that the fixtures counted are those of the new body.
  const b2Body* kept = world->GetBodyList();
  cache.addFixturesToBody(world.createBody(b2_dynamicBody), "nine fixtures");
  EXPECT_EQ(fixturesOf(*world->GetBodyList()), 1);
  EXPECT_NE(world->GetBodyList(), kept);
  // Still the circle from the first file: the refused body did not replace it.
  EXPECT_EQ(world->GetBodyList()->GetFixtureList()->GetType(), b2Shape::e_circle);
}

// Below a square point, a shape is of no use, and its resistance to turning can be lost in floats.
TEST_F(Physics, AShapeTooSmallToTouchIsSkippedAndNothingTurnsToNaN) {
  // The areas lie close to either side of one square point: the grain has 0.95 and the crumb 1.13,
  // the splinter 0.91 and the chip 1.13. The low density makes whatever is kept as hard to turn
  // without error as the bounds permit.
  const struct {
    const char* name;
    std::string fixture;
    bool kept;
  } kShapes[] = {
      {"dust", circleFixture("3.2e-9"), false},
      {"light dust", circleFixture("1e-8", "0.001"), false},
      {"grain", circleFixture("0.55", "0.001"), false},
      {"crumb", circleFixture("0.6", "0.001"), true},
      {"splinter", polygonFixture(polygon({"0,0", "1.35,0", "0,1.35"}), {.density = "0.001"}), false},
      {"chip", polygonFixture(polygon({"0,0", "1.5,0", "0,1.5"}), {.density = "0.001"}), true},
  };
  ShapeCache cache;
  // Each call brings one more name to the cache, and the names added before stay.
  for (const auto& shape : kShapes) cache.addShapes(shapeFile(shape.fixture, shape.name));

  PhysicsWorld world;
  addEdgeFixture(*world.createBody(b2_staticBody), {0, 100}, {1024, 100});
  std::vector<b2Body*> bodies;
  for (const auto& shape : kShapes) {
    // Set 150 points apart so that they do not touch each other, and just above the edge so that
    // those with a fixture soon land on it while turning.
    b2Body* body = world.createBody(b2_dynamicBody, {100.f + 150 * bodies.size(), 110});
    cache.addFixturesToBody(body, shape.name);
    body->SetAngularVelocity(2);
    // `kept` converts to 1 or 0, the number of fixtures expected.
    EXPECT_EQ(fixturesOf(*body), shape.kept) << shape.name;
    bodies.push_back(body);
  }
  run(world, 120);
  for (std::size_t index = 0; index < bodies.size(); ++index) {
    const b2Body& body = *bodies[index];
    EXPECT_TRUE(body.GetPosition().IsValid() && std::isfinite(body.GetAngle()) &&
                std::isfinite(body.GetAngularVelocity()))
        << kShapes[index].name;
  }
}

// Just inside and just outside each bound of what a fixture may be made of, and of how far it may reach.
TEST_F(Physics, EachBoundOfAMaterialAndOfTheReachHoldsAtItsEdge) {
  const auto triangle = [](Stuff stuff) { return polygonFixture(kTriangle, stuff); };
  // Density may be 0 or lie from 0.001 to 10000, so 0.000999 is refused although 0 is not.
  // Friction runs from 0 to 100 and restitution from 0 to 1, ends included. A point may lie
  // 3200000 / 32 = 100000 metres out along either axis and in the negative direction too. A row
  // moves one value to its edge and keeps the others harmless, so a failure names the bound that
  // broke.
  const struct {
    const char* name;
    std::string fixture;
    bool kept;
  } kFixtures[] = {
      {"heaviest", triangle({.density = "10000"}), true},
      {"too heavy", triangle({.density = "10001"}), false},
      {"lightest", triangle({.density = "0.001"}), true},
      {"too light", triangle({.density = "0.000999"}), false},
      {"weightless", triangle({.density = "0"}), true},
      {"less than weightless", triangle({.density = "-0.000001"}), false},
      {"roughest", triangle({.friction = "100"}), true},
      {"too rough", triangle({.friction = "100.01"}), false},
      {"smooth", triangle({.friction = "0"}), true},
      {"smoother than smooth", triangle({.friction = "-0.0001"}), false},
      {"bounciest", triangle({.restitution = "1"}), true},
      {"too bouncy", triangle({.restitution = "1.0001"}), false},
      {"dead", triangle({.restitution = "0"}), true},
      {"deader than dead", triangle({.restitution = "-0.0001"}), false},
      {"farthest", polygonFixture(polygon({"0,0", "3200000,0", "0,32"})), true},
      {"too far", polygonFixture(polygon({"0,0", "3200100,0", "0,32"})), false},
      {"farthest down", polygonFixture(polygon({"0,0", "0,-3200000", "32,0"})), true},
      {"too far down", polygonFixture(polygon({"0,0", "0,-3200100", "32,0"})), false},
  };
  ShapeCache cache;
  for (const auto& fixture : kFixtures) cache.addShapes(shapeFile(fixture.fixture, fixture.name));
  PhysicsWorld world;
  for (const auto& fixture : kFixtures) {
    b2Body* body = world.createBody(b2_dynamicBody);
    cache.addFixturesToBody(body, fixture.name);
    EXPECT_EQ(fixturesOf(*body), fixture.kept) << fixture.name;
  }
}

TEST_F(Physics, ABoxFallsOntoAnEdgeAndItsContactEndsWithIt) {
  PhysicsWorld world;
  b2Body* ground = world.createBody(b2_staticBody);
  addEdgeFixture(*ground, {0, 100}, {1024, 100});
  const auto box = AddBox::create(kPicture);
  box->setBody(world, 320, 480, 7);
  run(world, 400);
  // At rest the centre is 75 points above the edge, which lies at 100.
  EXPECT_LT(distance(box->boundingBox().centre(), {320, 100 + 75}), 2);
  ASSERT_EQ(world.contacts().size(), 1u);
  // Fetched now, because the box no longer gives it once the body is destroyed.
  b2Body* body = box->getBody();
  EXPECT_EQ(world.contacts()[0].partnerOf(body), ground);
  EXPECT_EQ(world.contacts()[0].partnerOf(ground), body);

  box->death();
  world->DestroyBody(body);
  EXPECT_EQ(box->getBody(), nullptr);
  // The box stays where its body last was instead of jumping to the origin.
  EXPECT_NEAR(box->boundingBox().centre().y, 175, 2);
  EXPECT_TRUE(world.contacts().empty());
  // The ground is the one that remains.
  EXPECT_EQ(PhysicsWorld::liveBodies(), 1);
}

TEST_F(Physics, ASpriteTurnsWithItsBodyAndIgnoresItsOwnPlace) {
  PhysicsWorld world;
  ShapeCache::sharedShapeCache().addShapesWithFile("panal.plist");
  const auto sprite = ObjectsSprite::create(kPicture);
  sprite->setBody(world, 0, 0, "phase5_Panel");
  EXPECT_NE(sprite->getBody()->GetFixtureList(), nullptr);
  sprite->setPosition({5, 5});
  // {10, 15} metres is {320, 480} in points. A quarter turn takes a spot 50 to the right of the
  // centre to 50 above it, hence {320, 530}. The {5, 5} set before must not show.
  sprite->getBody()->SetTransform({10, 15}, b2_pi / 2);
  const Point rightOfCentre = sprite->size().centre() + Point{50, 0};
  EXPECT_LT(distance(sprite->toParent().apply(rightOfCentre), {320, 530}), 0.01);
}

TEST_F(Physics, AMouseJointPullsItsBody) {
  PhysicsWorld world;
  b2Body* body = world.createBody(b2_dynamicBody, {100, 100});
  // The joint is a Box2D object and takes its target in metres, here {12.5, 9.375}, while
  // positionOf answers in points.
  world.createMouseJoint(*world.createBody(b2_staticBody), *body, {1e6, 10000, 0.1f})
      ->SetTarget(toMetres({400, 300}));
  run(world, 30);
  EXPECT_LT(distance(positionOf(*body), {400, 300}), 1);
}

TEST_F(Physics, TheDebugViewDrawsInPointsWhileTheLogIsOn) {
  PhysicsWorld world;
  // The centre is given in points and the radius in metres, so the rim lies 32 points out. Drawn
  // in metres, all vertices would be left of 320 and `reach` would stay 0.
  addCircleFixture(*world.createBody(b2_staticBody, {320, 480}), 1);
  DrawList list;
  world.drawDebug(list, {});
  EXPECT_TRUE(list.batches().empty());
  setLogSink([](const std::string&) {});
  world.drawDebug(list, {});
  // Taken off before the assertions, since a failing ASSERT leaves the test at once and would
  // leave the log on.
  setLogSink({});
  ASSERT_FALSE(list.batches().empty());
  float reach = 0;
  for (const auto& vertex : list.vertices(list.batches()[0]))
    reach = std::max(reach, vertex.position.x - 320);
  EXPECT_NEAR(reach, 34, 3);
}

}  // namespace
}  // namespace marrowpine
