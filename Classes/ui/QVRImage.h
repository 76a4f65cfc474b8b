// A sprite with one-line operations for making, placing and reading it: the creators make it from a picture
// file or from a picture that is loaded already, and the apply and fetch operations set and read one property
// each. It adds no state of its own.
#pragma once

#include "Classes/app/Prelude.h"

namespace engine {
class Picture;
}

namespace marrowpine {

class QVRImage : public Sprite {
 public:
  // ---- Creators. Those with a parent add the sprite to it at z 0.
  static Ref<QVRImage> imageAdd(const std::string& picture) { return std::make_shared<QVRImage>(picture); }
  static Ref<QVRImage> imageAdd(Node& parent, const std::string& picture) {
    return parent.add(imageAdd(picture));
  }
  static Ref<QVRImage> imageAdd(Node& parent, const std::string& picture, float x, float y) {
    return parent.add(imageAdd(picture), {x, y});
  }
  // Null without a picture, or for one of no size.
  static Ref<QVRImage> imageAddWithSpriteFrame(std::shared_ptr<const engine::Picture> frame);
  // From the pictures loaded at this moment; a name among none of them logs a line and gives null.
  static Ref<QVRImage> imageAddWithSpriteFrameName(const std::string& name);
  using Sprite::Sprite;

  // ---- Setters.
  void imageChange(const std::string& picture) { setPicture(picture); }
  void applyPosition(float x, float y) { setPosition({x, y}); }
  void applyPositionX(float x) { setPosition({x, position().y}); }
  void applyPositionY(float y) { setPosition({position().x, y}); }
  void applyRotation(float degrees) { setRotation(degrees); }
  void applyScale(float scale) { setScale(scale); }
  void applyScaleX(float scale) { setScale(scale, scaleY()); }
  void applyScaleY(float scale) { setScale(scaleX(), scale); }
  void applyHidden(bool hidden) { setVisible(!hidden); }
  // Truncated to a whole number, of which the lowest eight bits count.
  void applyAlpha(float alpha);
  void applyTag(int tag) { setTag(tag); }
  void applyFlipX(bool flipped) { setFlippedX(flipped); }
  void applyFlipY(bool flipped) { setFlippedY(flipped); }
  void applyAnchorPoint(float x, float y) { setAnchor({x, y}); }
  // Each part is taken as a byte.
  void applyColor(int r, int g, int b);
  void applyAction(const Action& action) { run(action); }
  void addObject(const Ref<Node>& child) { add(child); }
  // Placing by the corner ignores the anchor; true places by the anchor.
  void applyIgnoreAnchorePoint(bool flag) { placeByCorner(!flag); }
  // Only for a child of this sprite.
  void applyReorder(Node& child, int z);

  // ---- Getters.
  Point fetchPosition() const { return position(); }
  float fetchPositionX() const { return position().x; }
  float fetchPositionY() const { return position().y; }
  float fetchScale() const { return scaleX(); }
  float fetchScaleX() const { return scaleX(); }
  float fetchScaleY() const { return scaleY(); }
  float fetchRotation() const { return rotation(); }
  // True while the sprite is shown.
  bool fetchHidden() const { return visible(); }
  float fetchAlpha() const { return static_cast<float>(opacity()); }
  int fetchTag() const { return tag(); }
  int fetchRunAction() const { return actionCount(); }
  float fetchWidth() const { return size().width; }
  float fetchHeight() const { return size().height; }
  // Whether the sprite is placed by its lower-left corner.
  bool fetchIgnoreAnchorePoint() const { return placedByCorner(); }
};

}  // namespace marrowpine
