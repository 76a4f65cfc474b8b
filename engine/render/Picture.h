// A picture that nodes share. Its size is known at once; its pixels are made only when a renderer asks, so a
// game that is never drawn decodes nothing, and a lost GL context can be filled again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

// Premultiplied RGBA, top row first.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba{};
  bool opaque = false;
};

class Picture : public std::enable_shared_from_this<Picture> {
 public:
  // The shared picture of a PNG or JPEG asset, one pixel a design point. A missing file gives one of no size.
  static std::shared_ptr<const Picture> load(const std::string& asset);
  // The picture of an asset that is loaded and not yet released, or null; it loads nothing.
  static std::shared_ptr<const Picture> loaded(const std::string& asset);
  // Forgets the loaded pictures that nobody holds any more.
  static void releaseUnused();

  Picture(std::string name, Size size, std::function<Pixels()> makePixels)
      : name_(std::move(name)), size_(size), makePixels_(std::move(makePixels)) {}

  const std::string& name() const { return name_; }
  Size size() const { return size_; }
  // None if the file is damaged. May be called from any thread.
  Pixels pixels() const { return makePixels_(); }

 private:
  std::string name_;
  Size size_;
  std::function<Pixels()> makePixels_;
};

}  // namespace engine
