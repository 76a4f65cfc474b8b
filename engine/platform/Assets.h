// The one folder in which pictures, sounds, fonts and descriptions are found by their bare file names.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// Each call may bring other files, even for the same folder: what was read from the last one is read again.
void setAssetFolder(std::string folder);
// Counts those calls.
unsigned assetFolderChanges();
std::string assetPath(const std::string& name);
// Both report a file that is not there as missing; so does reading one far larger than any the game ships.
bool requireAsset(const std::string& name);
std::optional<std::string> readAsset(const std::string& name);

// Logs that a file, a text or a glyph is missing, and tells the listener.
void reportMissing(const std::string& what);
void setMissingListener(std::function<void(const std::string& what)> listener);

}  // namespace engine
