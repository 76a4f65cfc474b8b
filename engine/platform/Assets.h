// The one folder in which pictures, sounds, fonts and descriptions are found by their bare file names, and
// the one way in which any of them is opened. Everything here may be called from any thread.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ClosesFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
// An asset open for reading from its start, or null.
using AssetFile = std::unique_ptr<std::FILE, ClosesFile>;

// Each call may bring other files, even for the same folder: what was read from the last one is read again.
void setAssetFolder(std::string folder);
std::string assetFolder();
// Counts those calls.
unsigned assetFolderChanges();

// Whether a name, wherever it was read, can name an asset: the folder is flat, so a name is one whole file
// name, with no separator, no control character, and neither "." nor "..".
bool isAssetName(std::string_view name);
// The file of that name in the folder, if it is a regular file there. A link, a pipe or a device is none,
// and opening one neither follows it nor waits. Nothing is reported.
AssetFile openAsset(const std::string& name);
AssetFile openAsset(const std::string& folder, const std::string& name);
// Both report a file that cannot be opened so as missing; so does reading one far larger than any the game
// reads whole.
bool requireAsset(const std::string& name);
std::optional<std::string> readAsset(const std::string& name);

// Logs that a file, a text or a glyph is missing, and tells the listener, which must report nothing itself.
void reportMissing(const std::string& what);
void setMissingListener(std::function<void(const std::string& what)> listener);

}  // namespace engine
