// The GL textures of the pictures that have been drawn and still exist. No pixels are kept outside GL.
#pragma once

#include <GLES2/gl2.h>

#include <memory>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace engine {

struct Texture {
  // 0 if the picture shows nothing.
  GLuint id = 0;
  bool opaque = false;
  // What the texture holds, in fractions of the picture from its lower left: clear borders are cut off.
  Rect part = DrawList::kWholePicture;
};

class Textures {
 public:
  Textures();
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;
  ~Textures();

  // Deletes the textures of pictures that are gone, and makes those that the list lacks.
  void prepare(const DrawList& list);
  // For a picture of the prepared list; plain white for null.
  const Texture& of(const Picture* picture) const {
    return entries_.at(picture ? picture : white_.get()).texture;
  }
  // Forgets the textures without deleting them, for they went with their context.
  void abandon() { entries_.clear(); }

 private:
  struct Entry {
    std::weak_ptr<const Picture> picture;
    Texture texture{};
  };

  void load(std::vector<const Picture*> pictures);

  std::unordered_map<const Picture*, Entry> entries_;
  std::shared_ptr<const Picture> white_ = std::make_shared<Picture>("white", Size{1, 1}, [] {
    return Pixels{.width = 1, .height = 1, .rgba = {255, 255, 255, 255}, .opaque = true};
  });
};

}  // namespace engine
