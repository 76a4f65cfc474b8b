// The program's resizable window, with an OpenGL ES 2 context that is current for as long as it lives.
#pragma once

#include <SDL.h>

#include "engine/platform/Surface.h"

namespace marrowpine {

class Window {
 public:
  // Throws StartError.
  explicit Window(bool fullscreen);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // In the units of the mouse, and in pixels; they differ on a display of high density.
  engine::Surface mouseArea() const;
  engine::Surface pixelArea() const;
  bool minimised() const;
  void showFrame() { SDL_GL_SwapWindow(window_); }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace marrowpine
