// Keeps what was made of a description file, so that each is read and parsed once.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/Assets.h"

namespace engine {

// The result of `Parsed::parse(text)`, which gives an empty optional for a file it cannot use. Such a file
// counts as missing: it is reported each time and gives a default value.
template <class Parsed>
std::shared_ptr<const Parsed> parsedAsset(const std::string& name) {
  static std::map<std::pair<std::string, std::string>, std::shared_ptr<const Parsed>> byFolderAndName;
  auto& parsed = byFolderAndName[{assetFolder(), name}];
  if (parsed) return parsed;
  const auto text = readAsset(name);
  if (!text) return std::make_shared<Parsed>();
  std::optional<Parsed> read = Parsed::parse(*text);
  if (!read) {
    reportMissing(name);
    return std::make_shared<Parsed>();
  }
  return parsed = std::make_shared<Parsed>(std::move(*read));
}

}  // namespace engine
