#include "desktop/Window.h"

#include <algorithm>
#include <string_view>

#include "desktop/Options.h"
#include "engine/platform/MutedErrorStream.h"

namespace marrowpine {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 240;
// Of the desktop's free area, so that the window's frame fits too.
constexpr float kLargestShare = 0.94;

[[noreturn]] void giveUp(const std::string& reason) {
  SDL_Quit();
  throw StartError(reason);
}

bool connectToDisplay() {
  // Mouse and touch screen are each read by themselves, so neither may stand in for the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  // For want of a display, SDL falls back on drivers that show nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy";
}

// One pixel a design point, or less on a small display.
SDL_Rect windowedPlace() {
  float scale = 1;
  if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0) {
    scale = std::min({scale, kLargestShare * room.w / engine::kWindowSize.width,
                      kLargestShare * room.h / engine::kWindowSize.height});
  }
  return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(engine::kWindowSize.width * scale),
          static_cast<int>(engine::kWindowSize.height * scale)};
}

// The whole display from the start: where no window manager runs, nobody else would stretch the window.
SDL_Rect fullscreenPlace() {
  SDL_Rect display;
  return SDL_GetDisplayBounds(0, &display) == 0 ? display : windowedPlace();
}

}  // namespace

Window::Window(bool fullscreen) {
  const engine::MutedErrorStream muted;
  if (!connectToDisplay()) giveUp("there is no display to open a window on");
  // Or an input method might pop up over the game.
  SDL_StopTextInput();

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  // Hidden until it is ready: setting its limits would undo a resize made meanwhile.
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const SDL_Rect place = fullscreen ? fullscreenPlace() : windowedPlace();
  window_ = SDL_CreateWindow("Marrowpine", place.x, place.y, place.w, place.h, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) giveUp(std::string("cannot open a window with OpenGL ES 2: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
  SDL_GL_SetSwapInterval(1);
  SDL_ShowWindow(window_);
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

engine::Surface Window::mouseArea() const {
  engine::Surface area;
  SDL_GetWindowSize(window_, &area.width, &area.height);
  return area;
}

engine::Surface Window::pixelArea() const {
  engine::Surface area;
  SDL_GL_GetDrawableSize(window_, &area.width, &area.height);
  return area;
}

bool Window::minimised() const {
  return SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

}  // namespace marrowpine
