/*
 * Defines the shared state; an overlay counts as open only while its weak pointer locks and the
 * overlay has a parent.
 */
#include "Classes/app/GameState.h"

#include "engine/scene/Layer.h"

namespace marrowpine {

GameState game;

std::shared_ptr<engine::Layer> OpenOverlay::get() const {
  const auto overlay = overlay_.lock();
  return overlay && overlay->parent() ? overlay : nullptr;
}

void OpenOverlay::remove() {
  const auto overlay = get();
  forget();
  if (overlay) overlay->removeFromParent();
}

}  // namespace marrowpine
