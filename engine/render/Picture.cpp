/*
 * Keeps one shared picture for each folder and file name, so that a repeated load under the same
 * folder opens no file. The size is read at once; the pixels come from a function that opens the
 * same file again whenever they are asked for.
 */
#include "engine/render/Picture.h"

#include <map>
#include <utility>

#include "engine/platform/Assets.h"
#include "engine/render/PictureFile.h"

namespace engine {
namespace {

// By folder and name. The pixels are made again from the folder that gave the size.
auto& picturesByFolderAndName() {
  static std::map<std::pair<std::string, std::string>, std::shared_ptr<const Picture>> pictures;
  return pictures;
}

}  // namespace

std::shared_ptr<const Picture> Picture::load(const std::string& asset) {
  std::pair key{assetFolder(), asset};
  auto& loaded = picturesByFolderAndName();
  if (const auto found = loaded.find(key); found != loaded.end()) return found->second;

  auto picture = std::make_shared<Picture>(asset, readPictureSize(openAsset(key.first, asset)), [key] {
    return readPicturePixels(openAsset(key.first, key.second));
  });
  // Without a size it is not kept, so the next load tries the file again.
  if (picture->size() == Size{}) {
    reportMissing(asset);
  } else {
    loaded.emplace(std::move(key), picture);
  }
  return picture;
}

std::shared_ptr<const Picture> Picture::loaded(const std::string& asset) {
  const auto found = picturesByFolderAndName().find({assetFolder(), asset});
  return found == picturesByFolderAndName().end() ? nullptr : found->second;
}

void Picture::releaseUnused() {
  // A count of 1 means that only this map still holds the picture.
  std::erase_if(picturesByFolderAndName(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
