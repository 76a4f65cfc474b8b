/*
 * Holds the sprite operations that need a check or a conversion. Creation by name looks the
 * picture up and passes it to the creator that takes a picture, so the test for an empty size
 * covers both ways.
 */
#include "Classes/ui/QVRImage.h"

#include <cstdint>
#include <source_location>
#include <string_view>

#include "engine/render/Picture.h"

namespace marrowpine {

Ref<QVRImage> QVRImage::imageAddWithSpriteFrame(std::shared_ptr<const Picture> frame) {
  if (!frame || frame->size() == Size{}) return nullptr;
  return std::make_shared<QVRImage>(std::move(frame));
}

Ref<QVRImage> QVRImage::imageAddWithSpriteFrameName(const std::string& name) {
  auto frame = Picture::loaded(name);
  if (!frame) {
    const auto here = std::source_location::current();
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is logged.
    const std::string_view path = here.file_name();
    debugLog("%s:%d imageAddWithSpriteFrameName: Invalid spriteFrameName: %s",
             std::string(path.substr(path.rfind('/') + 1)), static_cast<int>(here.line()), name);
    return nullptr;
  }
  return imageAddWithSpriteFrame(std::move(frame));
}

void QVRImage::applyAlpha(float alpha) {
  // Out of the range of an unsigned whole number, the value means nothing; it is taken as 0.
  const std::uint32_t whole = alpha >= 0 && alpha < 4294967296.f ? static_cast<std::uint32_t>(alpha) : 0;
  // 255.9 gives 255, but 256 wraps to 0 and 300 to 44.
  setOpacity(static_cast<int>(whole & 0xff));
}

void QVRImage::applyColor(int r, int g, int b) {
  // The casts wrap rather than clamp: 256 becomes 0 and -1 becomes 255.
  setColour({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)});
}

void QVRImage::applyReorder(Node& child, int z) {
  if (child.parent() == this) child.setZ(z);
}

}  // namespace marrowpine
