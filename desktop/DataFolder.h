// Whether the progress can be kept in a folder, found out before the game starts rather than at its first
// save.
#pragma once

#include <optional>
#include <string>

namespace marrowpine {

// Makes the folder if it is missing, then writes a file in it and removes it again. Gives the reason when
// either fails.
std::optional<std::string> cannotWriteIn(const std::string& folder);

}  // namespace marrowpine
