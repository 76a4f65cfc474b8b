#include "Classes/physics/ShapeCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Classes/physics/Metres.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"

namespace marrowpine {
namespace {

using namespace engine;

// What reaches Box2D from a shape file: a body of at most 8 fixtures, each one circle or at most 16 polygons
// of 3 to 8 points, every shape covering a square point of the screen or more, within 100 km of the body's
// origin, of a material within the bounds below. So a body's mass and its resistance to turning about its
// centre of mass are each 0 or a float far inside the normal range, and a body brings at most 128 parts into
// Box2D's broad phase.
constexpr int kFormat = 1;
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
// Each body of the game is one circle or one polygon. A concave outline is cut into several polygons of one
// fixture, and a body may take a few outlines. Box2D pairs every two parts whose boxes overlap, in each step
// that they move: thousands of parts take seconds a step, and tens of thousands overflow its broad phase.
constexpr std::size_t kMostFixtures = 8;
constexpr std::size_t kMostPolygons = 16;
// What a fixture could be made of, with room to spare: the game's heaviest weighs 20 and its roughest 0.2.
// A bounce of more than 1 gains speed each time, without end.
constexpr float kHeaviest = 1e4f;
// Lighter than this but not weightless, a small shape's resistance to turning comes out as nothing in
// floats, and Box2D aborts.
constexpr float kLightest = 1e-3f;
constexpr float kRoughest = 100;
constexpr float kBounciest = 1;
// The game's smallest shape covers more than 5,000 square points. One of less than a square point is of no
// use to a finger, and weighed at the lightest it keeps a resistance to turning near 1e-10, where a float
// has room to spare; far smaller, that comes out as nothing, and the body's place turns to NaN.
constexpr float kSmallestArea = 1 / (POINTS_PER_METRE * POINTS_PER_METRE);
// Nothing that the game could use lies farther than this from its body's origin, in metres. Beyond it, the
// products of lengths that Box2D takes to build a shape overflow a float.
constexpr float kFarthest = 1e5f;
// Even weighed at the heaviest, the sum of this over the most fixtures that a body can take stays a float.
constexpr float kMostTurning = 1e20f;
static_assert(kMostTurning * kHeaviest * kMostFixtures * kMostPolygons < std::numeric_limits<float>::max());

void complain(const char* problem) { debugLog("ShapeCache::addShapesWithFile: %s", problem); }

// "{12,34}"
Point readPoint(const PropertyList& text, Point fallback) {
  Point point;
  return std::sscanf(text.text().c_str(), " { %f , %f }", &point.x, &point.y) == 2 ? point : fallback;
}

// Not a number for what a float cannot hold, which every check below refuses.
float readReal(const PropertyList& number) {
  const double value = number.number();
  return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : kNotANumber;
}

bool within(float value, float most) { return value >= 0 && value <= most; }

// Counted before any part is read.
bool withinCounts(const PropertyList& fixtures) {
  return fixtures.items().size() <= kMostFixtures &&
         std::ranges::all_of(fixtures.items(), [](const PropertyList& fixture) {
           return fixture["polygons"].items().size() <= kMostPolygons;
         });
}

int readInteger(const PropertyList& text) {
  return static_cast<int>(std::strtol(text.text().c_str(), nullptr, 10));
}

// Box2D welds points that lie close together and aborts if no area is left, so some three of them must make
// a triangle that is thicker than its tolerance.
bool enclosesArea(std::span<const b2Vec2> points) {
  constexpr float kLeastThickness = 2 * b2_linearSlop;
  for (const b2Vec2& a : points) {
    for (const b2Vec2& b : points) {
      for (const b2Vec2& c : points) {
        const float longest = std::max({b2Distance(a, b), b2Distance(b, c), b2Distance(c, a)});
        if (b2Cross(b - a, c - a) > kLeastThickness * longest) return true;
      }
    }
  }
  return false;
}

// A body's resistance to turning is summed about its origin and then moved to its centre of mass, in floats.
// For a shape that lies far from the origin beside its own size, that leaves nothing but rounding, and Box2D
// aborts when it comes out as zero or less; so what is left must stand well clear of the rounding. At density
// 1, a shape's mass is its area.
bool turnsInFloats(const b2Shape& shape) {
  constexpr float kLeastShare = 64 * b2_epsilon;
  b2MassData mass;
  shape.ComputeMass(&mass, 1);
  const float aboutCentre = mass.I - mass.mass * b2Dot(mass.center, mass.center);
  return mass.I < kMostTurning && mass.mass >= kSmallestArea && aboutCentre > kLeastShare * mass.I;
}

}  // namespace

ShapeCache& ShapeCache::sharedShapeCache() {
  static ShapeCache cache;
  return cache;
}

void ShapeCache::addShapes(const PropertyList& file) {
  if (file.empty()) return complain("plist file empty or not existing");
  const float ratio = readReal(file["metadata"]["ptm_ratio"]);
  debugLog("ptmRatio = %f", ratio);
  if (!(ratio > 0)) return complain("No ptm_ratio");
  ptmRatio = ratio;
  if (readInteger(file["metadata"]["format"]) != kFormat) complain("Format not supported");

  for (const PropertyList& entry : file["bodies"].items()) {
    // As if the file did not have it.
    if (!withinCounts(entry["fixtures"])) {
      reportMissing(format("shape %s", entry.key()));
      continue;
    }
    BodyDef body{.fixtures = {}, .anchorPoint = readPoint(entry["anchorpoint"], {})};
    for (const PropertyList& fixture : entry["fixtures"].items()) readFixture(fixture, body);
    shapes_[entry.key()] = std::move(body);
  }
}

void ShapeCache::readFixture(const PropertyList& entry, BodyDef& body) {
  b2FixtureDef fixture;
  fixture.filter.categoryBits = static_cast<uint16>(readInteger(entry["filter_categoryBits"]));
  fixture.filter.maskBits = static_cast<uint16>(readInteger(entry["filter_maskBits"]));
  fixture.filter.groupIndex = static_cast<int16>(readInteger(entry["filter_groupIndex"]));
  fixture.friction = readReal(entry["friction"]);
  fixture.density = readReal(entry["density"]);
  fixture.restitution = readReal(entry["restitution"]);
  // A negative density beside a positive one on a body can leave it nothing to turn about.
  if (!within(fixture.density, kHeaviest) || (fixture.density > 0 && fixture.density < kLightest) ||
      !within(fixture.friction, kRoughest) || !within(fixture.restitution, kBounciest)) {
    return complain("Unusable material skipped");
  }
  fixture.isSensor = entry["isSensor"].flag() || entry["isSensor"].number() != 0;
  const auto append = [&](std::unique_ptr<b2Shape> shape) {
    if (!shape) return complain("Unusable shape skipped");
    fixture.shape = shape.get();
    body.fixtures.push_back({fixture, std::move(shape), readInteger(entry["userdataCbValue"])});
  };

  const std::string& type = entry["fixture_type"].text();
  if (type == "POLYGON") {
    for (const PropertyList& points : entry["polygons"].items()) append(readPolygon(points));
  } else if (type == "CIRCLE") {
    append(readCircle(entry["circle"]));
  } else {
    complain("Unknown fixtureType");
  }
}

std::unique_ptr<b2Shape> ShapeCache::readPolygon(const PropertyList& points) {
  vertices_.clear();
  if (points.items().size() > b2_maxPolygonVertices) return nullptr;
  for (const PropertyList& point : points.items()) vertices_.push_back(readMetres(point));
  if (!std::ranges::all_of(vertices_, &b2Vec2::IsValid) || !enclosesArea(vertices_)) {
    return nullptr;
  }
  auto polygon = std::make_unique<b2PolygonShape>();
  polygon->Set(vertices_.data(), static_cast<int32>(vertices_.size()));
  if (!turnsInFloats(*polygon)) return nullptr;
  return polygon;
}

std::unique_ptr<b2Shape> ShapeCache::readCircle(const PropertyList& circle) const {
  auto shape = std::make_unique<b2CircleShape>();
  shape->m_radius = readReal(circle["radius"]) / ptmRatio;
  shape->m_p = readMetres(circle["position"]);
  if (within(shape->m_radius, kFarthest) && shape->m_radius > 0 && shape->m_p.IsValid() &&
      turnsInFloats(*shape)) {
    return shape;
  }
  return nullptr;
}

b2Vec2 ShapeCache::readMetres(const PropertyList& point) const {
  const Point metres = readPoint(point, {kNotANumber, kNotANumber}) / ptmRatio;
  if (!(std::abs(metres.x) <= kFarthest && std::abs(metres.y) <= kFarthest))
    return {kNotANumber, kNotANumber};
  return {metres.x, metres.y};
}

void ShapeCache::addFixturesToBody(b2Body* body, const std::string& name) const {
  const auto shape = shapes_.find(name);
  if (shape == shapes_.end()) return debugLog("ShapeCache: no shape %s", name);
  for (const FixtureDef& part : shape->second.fixtures) body->CreateFixture(&part.fixture);
}

Point ShapeCache::anchorPointForShape(const std::string& name) const {
  const auto shape = shapes_.find(name);
  return shape == shapes_.end() ? Point{} : shape->second.anchorPoint;
}

}  // namespace marrowpine
