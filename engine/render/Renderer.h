// Draws a DrawList with OpenGL ES 2, and owns the textures. The GL context must be current for every call.
#pragma once

#include <memory>

#include "engine/render/Picture.h"

namespace engine {

class DrawList;

// A part of the surface, in pixels from its lower left corner as OpenGL counts them.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
};

class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Stretches the design space over a surface of that many pixels.
  void draw(const DrawList& list, int width, int height);
  // Stretches it over one part of the surface, and clears the rest to black.
  void draw(const DrawList& list, Viewport part);
  // The context was replaced by a new one: everything is made again as it is needed.
  void contextLost();
  // The frame just drawn.
  static Pixels readPixels(int width, int height);

 private:
  struct State;
  void drawIn(const DrawList& list, Viewport part, bool clearAround);

  std::unique_ptr<State> state_;
};

}  // namespace engine
