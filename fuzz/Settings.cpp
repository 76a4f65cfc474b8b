// The stored progress, as the game finds it at its start.
#include "engine/storage/Settings.h"

#include "fuzz/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::file(fuzz::text(data, size), "settings.xml");
  engine::Settings settings(path.substr(0, path.rfind('/')));
  settings.getBool("isMusicOn");
  settings.getInt("coins");
  settings.text("coins");
  return 0;
}
