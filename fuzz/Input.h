// What the fuzz targets share: each takes one input, as text or as a file, the way the game takes a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

std::string text(const std::uint8_t* data, std::size_t size);
// A folder of this process's own, emptied for each input.
const std::string& freshFolder();
// Writes the input to a file of that name in a fresh folder, and gives its path.
std::string file(std::string_view bytes, const std::string& name);
// Writes the input as the one asset of that name, in a fresh folder that becomes the asset folder.
void asset(std::string_view bytes, const std::string& name);

}  // namespace fuzz
