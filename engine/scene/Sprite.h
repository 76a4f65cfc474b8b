// A node that shows a picture, tinted by its colour and anchored at its centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Picture;

class Sprite : public Node {
 public:
  // A missing file gives an empty sprite.
  static Ref<Sprite> create(const std::string& picture) { return std::make_shared<Sprite>(picture); }
  explicit Sprite(const std::string& picture);
  // Shows a picture that has been loaded already.
  explicit Sprite(std::shared_ptr<const Picture> picture);

  const std::string& picture() const;
  // Keeps the sprite's size and tint.
  void setPicture(const std::string& picture);
  void setPicture(std::shared_ptr<const Picture> picture);
  // Mirrors the picture within its box; children stay as they are.
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool flippedX() const { return flippedX_; }
  bool flippedY() const { return flippedY_; }

  void draw(DrawList& list, const Transform& toScreen) override;
  Appearance appearance() const override { return {.picture = picture()}; }

 private:
  std::shared_ptr<const Picture> picture_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
