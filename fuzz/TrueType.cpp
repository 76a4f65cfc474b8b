// A face file, taken for each of the game's faces: a line in each script is shaped with it, laid out as a
// label fitted to its panel with an outline, and painted.
#include <filesystem>

#include "engine/platform/Assets.h"
#include "engine/text/TextLayout.h"
#include "fuzz/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string first = fuzz::file(fuzz::text(data, size), engine::kFaceFiles[0]);
  const std::filesystem::path folder = std::filesystem::path(first).parent_path();
  for (const char* name : engine::kFaceFiles) {
    if (name != engine::kFaceFiles[0]) std::filesystem::create_hard_link(first, folder / name);
  }
  engine::setAssetFolder(folder);
  for (const char* text : {"Élève, ça va ! 12", "МОЛОКО ёж", "أحسنت ١٢", "शाबाश क्ष", "继续加油！"}) {
    const engine::TextLayout layout(text, {.size = 40, .width = 160, .fit = {160, 60}, .outline = 2});
    layout.pixels(engine::kWhite);
  }
  return 0;
}
