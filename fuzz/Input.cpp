/*
 * Turns a fuzz input into text, or into a file in one temporary folder that lasts as long as the
 * process. asset() builds on file(), and file() on freshFolder(), which empties the folder at each
 * call, so a path from one call names nothing after the next.
 */
#include "fuzz/Input.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/Assets.h"

namespace fuzz {

std::string text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

namespace {

// Made at the first input, and removed with all in it at the end.
struct Folder {
  Folder() {
    const char* temporary = std::getenv("TMPDIR");
    path = std::string(temporary && *temporary ? temporary : "/tmp") + "/marrowpine-fuzz-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place.
    if (!mkdtemp(path.data())) std::abort();
  }
  ~Folder() { std::filesystem::remove_all(path); }

  std::string path;
};

}  // namespace

const std::string& freshFolder() {
  static const Folder kFolder;
  for (const auto& entry : std::filesystem::directory_iterator(kFolder.path))
    std::filesystem::remove_all(entry);
  return kFolder.path;
}

std::string file(std::string_view bytes, const std::string& name) {
  const std::string path = freshFolder() + "/" + name;
  // The unnamed stream closes at this statement's end, so the bytes are written out before the
  // path is returned.
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

void asset(std::string_view bytes, const std::string& name) {
  engine::setAssetFolder(std::filesystem::path(file(bytes, name)).parent_path());
}

}  // namespace fuzz
