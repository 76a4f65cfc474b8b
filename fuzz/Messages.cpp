// The Java part's messages, as the frame thread hands them out.
#include "Classes/bridge/MessageBridge.h"
#include "fuzz/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  marrowpine::MessageBridge::receive(fuzz::text(data, size));
  marrowpine::MessageBridge::deliver();
  return 0;
}
