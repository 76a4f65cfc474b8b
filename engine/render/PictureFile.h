// Reads PNG and JPEG files, told apart by their content. A missing or damaged file gives no size and no
// pixels.
#pragma once

#include <string>

#include "engine/render/Picture.h"

namespace engine {

// Reads only the file's header.
Size readPictureSize(const std::string& path);
Pixels readPicturePixels(const std::string& path);

}  // namespace engine
