#include "engine/storage/FileLayer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {

std::shared_ptr<FileLayer> FileLayer::disk() {
  static const auto theDisk = std::make_shared<FileLayer>();
  return theDisk;
}

int FileLayer::open(const std::string& path, int flags) { return ::open(path.c_str(), flags, 0644); }

ssize_t FileLayer::read(int file, std::span<char> into) { return ::read(file, into.data(), into.size()); }

ssize_t FileLayer::write(int file, std::string_view bytes) {
  return ::write(file, bytes.data(), bytes.size());
}

int FileLayer::sync(int file) { return ::fsync(file); }

int FileLayer::close(int file) { return ::close(file); }

int FileLayer::rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str());
}

int FileLayer::remove(const std::string& path) { return ::unlink(path.c_str()); }

int FileLayer::syncFolder(const std::string& folder) {
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return -1;
  const int synced = ::fsync(handle);
  const int error = errno;
  ::close(handle);
  errno = error;
  return synced;
}

}  // namespace engine
