#include "engine/render/Picture.h"

#include <unordered_map>

#include "engine/platform/Assets.h"
#include "engine/render/PictureFile.h"

namespace engine {
namespace {

auto& picturesByPath() {
  static std::unordered_map<std::string, std::shared_ptr<const Picture>> pictures;
  return pictures;
}

}  // namespace

std::shared_ptr<const Picture> Picture::load(const std::string& asset) {
  const std::string path = assetPath(asset);
  auto& loaded = picturesByPath();
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

  auto picture =
      std::make_shared<Picture>(asset, readPictureSize(path), [path] { return readPicturePixels(path); });
  if (picture->size() == Size{}) {
    reportMissing(asset);
  } else {
    loaded.emplace(path, picture);
  }
  return picture;
}

std::shared_ptr<const Picture> Picture::loaded(const std::string& asset) {
  const auto found = picturesByPath().find(assetPath(asset));
  return found == picturesByPath().end() ? nullptr : found->second;
}

void Picture::releaseUnused() {
  std::erase_if(picturesByPath(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
