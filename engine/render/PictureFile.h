// Reads PNG and JPEG files, told apart by their content. A missing or damaged file gives no size and no
// pixels.
#pragma once

#include "engine/platform/Assets.h"
#include "engine/render/Picture.h"

namespace engine {

// Reads only the file's header.
Size readPictureSize(AssetFile file);
Pixels readPicturePixels(AssetFile file);

}  // namespace engine
