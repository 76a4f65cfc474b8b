/*
 * Draws a shared picture over the node's whole box, which the constructor first sizes to the
 * picture.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace engine {

Sprite::Sprite(const std::string& picture) : Sprite(Picture::load(picture)) {}

Sprite::Sprite(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {
  // Reads the member, because the parameter has just been moved from.
  setSize(picture_->size());
  setAnchor({0.5, 0.5});
}

const std::string& Sprite::picture() const { return picture_->name(); }

void Sprite::setPicture(const std::string& picture) {
  if (picture != picture_->name()) setPicture(Picture::load(picture));
}

void Sprite::setPicture(std::shared_ptr<const Picture> picture) { picture_ = std::move(picture); }

void Sprite::draw(DrawList& list, const Transform& toScreen) {
  // A flipped axis starts at 1 with an extent of -1, so it runs from the far edge back to 0.
  const Rect part{flippedX_ ? 1.f : 0.f, flippedY_ ? 1.f : 0.f, flippedX_ ? -1.f : 1.f,
                  flippedY_ ? -1.f : 1.f};
  list.addQuad({.picture = picture_.get(), .colour = colour(), .opacity = opacity()}, toScreen,
               {0, 0, size().width, size().height}, part);
}

}  // namespace engine
