#include "engine/platform/Assets.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// The descriptions that the game ships take some tens of kilobytes. A file far larger than that was not made
// for the game, and reading it whole could exhaust the memory.
constexpr std::uintmax_t kLargestText = 4 << 20;

std::string assetFolder;
std::atomic<unsigned> folderChanges = 0;
std::function<void(const std::string&)> missingListener;

}  // namespace

void setAssetFolder(std::string folder) {
  assetFolder = std::move(folder);
  ++folderChanges;
}

unsigned assetFolderChanges() { return folderChanges; }

std::string assetPath(const std::string& name) { return assetFolder + "/" + name; }

bool requireAsset(const std::string& name) {
  std::error_code ignored;
  const bool found = std::filesystem::is_regular_file(assetPath(name), ignored);
  if (!found) reportMissing(name);
  return found;
}

std::optional<std::string> readAsset(const std::string& name) {
  if (!requireAsset(name)) return std::nullopt;
  std::error_code ignored;
  const std::uintmax_t size = std::filesystem::file_size(assetPath(name), ignored);
  if (size > kLargestText) {
    reportMissing(name);
    return std::nullopt;
  }
  // One byte more tells a file that grew while it was read; what it held then is no use.
  std::string content(static_cast<std::size_t>(size) + 1, '\0');
  std::ifstream file(assetPath(name), std::ios::binary);
  file.read(content.data(), static_cast<std::streamsize>(content.size()));
  if (static_cast<std::uintmax_t>(file.gcount()) > size) {
    reportMissing(name);
    return std::nullopt;
  }
  content.resize(static_cast<std::size_t>(file.gcount()));
  return content;
}

void reportMissing(const std::string& what) {
  debugLog("Missing: %s", what);
  if (missingListener) missingListener(what);
}

void setMissingListener(std::function<void(const std::string&)> listener) {
  missingListener = std::move(listener);
}

}  // namespace engine
