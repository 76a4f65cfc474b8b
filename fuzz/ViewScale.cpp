// The Java part's request to squeeze the screens.
#include "Classes/bridge/ViewScaleRequest.h"
#include "fuzz/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  marrowpine::requestViewScale(fuzz::text(data, size));
  marrowpine::applyViewScaleRequest();
  return 0;
}
