// The named outlines of the shape files, kept as Box2D fixture definitions for any number of bodies.
// art/README.md tells how shape files are made.
#pragma once

#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <span>

#include "engine/scene/Geometry.h"
#include "engine/storage/PropertyList.h"

namespace marrowpine {

class ShapeCache {
 public:
  static ShapeCache& sharedShapeCache();

  // Bodies replace those of the same name. What is malformed is logged and skipped; the rest loads. A body
  // of more fixtures or polygons than the game could use is reported missing, and what it would replace
  // stays.
  void addShapesWithFile(const std::string& file) { addShapes(engine::PropertyList::load(file)); }
  void addShapes(const engine::PropertyList& file);
  // In the file's order. A name that was not loaded adds nothing.
  void addFixturesToBody(b2Body* body, const std::string& name) const;
  // As the file gives it, not scaled.
  engine::Point anchorPointForShape(const std::string& name) const;
  // The last polygon read, in metres.
  std::span<const b2Vec2> getVertices() const { return vertices_; }
  void reset() { shapes_.clear(); }

 private:
  struct FixtureDef {
    b2FixtureDef fixture;
    std::unique_ptr<b2Shape> shape;
    int callbackData = 0;
  };
  struct BodyDef {
    std::vector<FixtureDef> fixtures;
    engine::Point anchorPoint;
  };

  void readFixture(const engine::PropertyList& entry, BodyDef& body);
  // Both give null for a shape that Box2D cannot take.
  std::unique_ptr<b2Shape> readPolygon(const engine::PropertyList& points);
  std::unique_ptr<b2Shape> readCircle(const engine::PropertyList& circle) const;
  b2Vec2 readMetres(const engine::PropertyList& point) const;

  std::map<std::string, BodyDef> shapes_;
  std::vector<b2Vec2> vertices_;
  float ptmRatio = 0;
};

}  // namespace marrowpine
