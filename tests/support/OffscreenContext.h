// An OpenGL ES 2 context that needs no display, current on its thread for as long as it lives.
#pragma once

#include <functional>
#include <string>

#include "engine/render/Picture.h"

namespace marrowpine::testing {

class OffscreenContext {
 public:
  // Throws std::runtime_error if the machine cannot give one.
  OffscreenContext(int width, int height);
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  void release();

  // EGL's handles, whose header would bring the window system's macros along.
  void* display_ = nullptr;
  void* surface_ = nullptr;
  void* context_ = nullptr;
};

// Stores the bytes as they are. Throws std::runtime_error if the file cannot be written.
void writePng(const std::string& file, const engine::Pixels& pixels);
// A JPEG whose every row is of one colour, baseline unless asked otherwise.
void writeJpeg(const std::string& file, unsigned width, unsigned height,
               const std::function<engine::Colour(unsigned row)>& colourOfRow, bool progressive = false);

}  // namespace marrowpine::testing
