/*
 * Tracks when a layer began listening, as a serial number that gives its place among listeners,
 * and cancels claimed fingers when touch is switched or the layer leaves the stage.
 */
#include "engine/scene/Layer.h"

#include <utility>

#include "engine/render/DrawList.h"

namespace engine {

Layer::Layer() {
  setSize(kWindowSize);
  setAnchor({0.5, 0.5});
  placeByCorner();
}

void Layer::setTouchEnabled(bool enabled) {
  // Setting the same value again keeps the layer's place and its claims.
  if (std::exchange(touchEnabled_, enabled) == enabled) return;
  // Off stage this stays 0, and onEnter() hands out the number.
  touchSince_ = enabled && onStage() ? nextSerial() : 0;
  cancelClaims();
}

void Layer::setBackKeyEnabled(bool enabled) {
  if (std::exchange(backKeyEnabled_, enabled) == enabled) return;
  backKeySince_ = enabled && onStage() ? nextSerial() : 0;
}

void Layer::onEnter() {
  if (touchEnabled_ && touchSince_ == 0) touchSince_ = nextSerial();
  if (backKeyEnabled_ && backKeySince_ == 0) backKeySince_ = nextSerial();
}

void Layer::onExit() { cancelClaims(); }

void Layer::cancelClaims() {
  // The list is emptied first, so a handler that switches touch again cannot cancel a finger
  // twice.
  for (const Touch& touch : std::exchange(claimed_, {})) touchCancelled(touch);
}

Ref<ColourLayer> ColourLayer::create(Colour colour, int opacity, Size size) {
  auto layer = std::make_shared<ColourLayer>();
  layer->setColour(colour);
  layer->setOpacity(opacity);
  layer->setSize(size);
  return layer;
}

void ColourLayer::draw(DrawList& list, const Transform& toScreen) {
  list.addQuad({.colour = colour(), .opacity = opacity()}, toScreen, {0, 0, size().width, size().height});
}

}  // namespace engine
