// Draws a DrawList with OpenGL ES 2, and owns the textures. The GL context must be current for every call.
#pragma once

#include <memory>

#include "engine/render/Picture.h"

namespace engine {

class DrawList;

class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Stretches the design space over a surface of that many pixels.
  void draw(const DrawList& list, int width, int height);
  // The context was replaced by a new one: everything is made again as it is needed.
  void contextLost();
  // The frame just drawn.
  static Pixels readPixels(int width, int height);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
