/*
 * Passes file operations on to the POSIX calls, whose results and errno go back to the caller
 * untouched. Listing and syncing a folder take several calls each, so they carry the errno of the
 * step that failed past the closing of their handle.
 */
#include "engine/storage/FileLayer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {

std::shared_ptr<FileLayer> FileLayer::disk() {
  static const auto theDisk = std::make_shared<FileLayer>();
  return theDisk;
}

int FileLayer::open(const std::string& path, int flags) { return ::open(path.c_str(), flags, 0644); }

// May give fewer bytes than the span holds; 0 means the end of the file.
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

int FileLayer::list(const std::string& folder, std::string_view prefix, std::vector<Entry>& entries) {
  entries.clear();
  DIR* const listing = ::opendir(folder.c_str());
  if (!listing) return -1;
  const auto read = [&] {
    for (;;) {
      // readdir gives null both at the end and on failure, and only errno tells them apart. It is
      // cleared on each round because a skipped entry may have left ENOENT in it.
      errno = 0;
      const dirent* found = ::readdir(listing);
      if (!found) return errno == 0 ? 0 : -1;
      const std::string_view name = found->d_name;
      if (!name.starts_with(prefix)) continue;
      struct stat status;
      if (::fstatat(::dirfd(listing), found->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        // Gone since it was listed.
        if (errno == ENOENT) continue;
        return -1;
      }
      if (S_ISDIR(status.st_mode)) continue;
      entries.push_back({std::string(name), std::chrono::seconds(status.st_mtim.tv_sec) +
                                                std::chrono::nanoseconds(status.st_mtim.tv_nsec)});
    }
  };
  const int listed = read();
  // Closing the folder may change errno, which the caller needs when the listing failed. Entries
  // found before a failure stay in the vector.
  const int error = errno;
  ::closedir(listing);
  errno = error;
  return listed;
}

int FileLayer::syncFolder(const std::string& folder) {
  // fsync needs a descriptor, and a folder can be opened only for reading.
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return -1;
  const int synced = ::fsync(handle);
  const int error = errno;
  ::close(handle);
  errno = error;
  return synced;
}

}  // namespace engine
