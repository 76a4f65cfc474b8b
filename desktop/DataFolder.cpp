#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace marrowpine {
namespace {

constexpr const char* kHoldFile = "marrowpine.lock";

}  // namespace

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

FolderHold::FolderHold(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::string path = (std::filesystem::path(folder) / kHoldFile).string();
  // A link at the name is not followed, as it would make a file elsewhere. The lock goes with the last handle
  // of the file, so none may pass to a program that this one starts.
  file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (file_ < 0 && errno == EACCES) file_ = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (file_ < 0) return;
  int locked;
  do {
    locked = flock(file_, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) return;
  heldElsewhere_ = errno == EWOULDBLOCK;
  ::close(file_);
  file_ = -1;
}

FolderHold::~FolderHold() {
  if (file_ >= 0) ::close(file_);
}

}  // namespace marrowpine
