#include "engine/platform/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"

namespace engine {
namespace {

std::string assetFolder;
std::function<void(const std::string&)> missingListener;

}  // namespace

void setAssetFolder(std::string folder) { assetFolder = std::move(folder); }

std::string assetPath(const std::string& name) { return assetFolder + "/" + name; }

bool requireAsset(const std::string& name) {
  std::error_code ignored;
  const bool found = std::filesystem::is_regular_file(assetPath(name), ignored);
  if (!found) reportMissing(name);
  return found;
}

std::optional<std::string> readAsset(const std::string& name) {
  if (!requireAsset(name)) return std::nullopt;
  std::ostringstream content;
  content << std::ifstream(assetPath(name), std::ios::binary).rdbuf();
  return std::move(content).str();
}

void reportMissing(const std::string& what) {
  debugLog("Missing: %s", what);
  if (missingListener) missingListener(what);
}

void setMissingListener(std::function<void(const std::string&)> listener) {
  missingListener = std::move(listener);
}

}  // namespace engine
