#include "engine/platform/Assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// The largest file that the game reads whole is a face of some 190 KB; its descriptions take some tens of
// kilobytes. A file far larger than that was not made for the game, and reading it whole could exhaust the
// memory.
constexpr off_t kLargestWhole = 4 << 20;

// The folder and the count of its changes, read together: the step sets the folder, and texture decoders
// may open faces meanwhile.
class Folder {
 public:
  void set(std::string path) {
    const std::scoped_lock lock(mutex_);
    path_ = std::move(path);
    ++changes_;
  }
  std::string path() const {
    const std::scoped_lock lock(mutex_);
    return path_;
  }
  unsigned changes() const {
    const std::scoped_lock lock(mutex_);
    return changes_;
  }

 private:
  mutable std::mutex mutex_;
  std::string path_;
  unsigned changes_ = 0;
};

Folder currentFolder;
// Told of one missing thing at a time, whichever thread found it.
std::mutex listening;
std::function<void(const std::string&)> missingListener;

}  // namespace

void setAssetFolder(std::string folder) { currentFolder.set(std::move(folder)); }

std::string assetFolder() { return currentFolder.path(); }

unsigned assetFolderChanges() { return currentFolder.changes(); }

bool isAssetName(std::string_view name) {
  const auto unfit = [](unsigned char letter) {
    return letter < ' ' || letter == 0x7f || letter == '/' || letter == '\\';
  };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, unfit);
}

AssetFile openAsset(const std::string& name) { return openAsset(assetFolder(), name); }

AssetFile openAsset(const std::string& folder, const std::string& name) {
  if (folder.empty() || !isAssetName(name)) return nullptr;
  // Not blocking, since a pipe would hold the opening until something wrote to it.
  const int descriptor =
      ::open((folder + "/" + name).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  const int flags = fcntl(descriptor, F_GETFL);
  std::FILE* file = nullptr;
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && flags >= 0 &&
      fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0) {
    file = fdopen(descriptor, "rb");
  }
  if (!file) close(descriptor);
  return AssetFile(file);
}

bool requireAsset(const std::string& name) {
  const bool found = openAsset(name) != nullptr;
  if (!found) reportMissing(name);
  return found;
}

std::optional<std::string> readAsset(const std::string& name) {
  const AssetFile file = openAsset(name);
  struct stat status {};
  if (!file || fstat(fileno(file.get()), &status) != 0 || status.st_size > kLargestWhole) {
    reportMissing(name);
    return std::nullopt;
  }
  // One byte more tells a file that grew while it was read; what it held then is no use.
  const auto size = static_cast<std::size_t>(status.st_size);
  std::string content(size + 1, '\0');
  const std::size_t read = std::fread(content.data(), 1, content.size(), file.get());
  if (read > size || std::ferror(file.get())) {
    reportMissing(name);
    return std::nullopt;
  }
  content.resize(read);
  return content;
}

void reportMissing(const std::string& what) {
  debugLog("Missing: %s", what);
  const std::scoped_lock lock(listening);
  if (missingListener) missingListener(what);
}

void setMissingListener(std::function<void(const std::string&)> listener) {
  const std::scoped_lock lock(listening);
  missingListener = std::move(listener);
}

}  // namespace engine
