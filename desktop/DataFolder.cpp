#include "desktop/DataFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace marrowpine {

std::optional<std::string> cannotWriteIn(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return error.message();
  std::string probe = folder + "/.marrowpine-XXXXXX";
  const int file = mkstemp(probe.data());
  if (file < 0) return std::strerror(errno);
  bool written = write(file, "1", 1) == 1;
  int reason = errno;
  // A full disk may show only now.
  if (close(file) != 0 && written) {
    written = false;
    reason = errno;
  }
  unlink(probe.c_str());
  if (!written) return std::strerror(reason);
  return std::nullopt;
}

}  // namespace marrowpine
