// The few file operations that stored progress makes. Each behaves as the system call of its name: it gives
// -1 and sets errno when it fails. The disk's are the default; a test puts a layer of its own in between, to
// fail or cut short any one of them.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileLayer {
 public:
  // A name in a folder, and when what it names last changed.
  struct Entry {
    std::string name;
    std::chrono::nanoseconds modified{};
  };

  virtual ~FileLayer() = default;

  // The disk, shared by everyone.
  static std::shared_ptr<FileLayer> disk();

  // Creates a missing file with mode 0644 when `flags` ask for it.
  virtual int open(const std::string& path, int flags);
  virtual ssize_t read(int file, std::span<char> into);
  virtual ssize_t write(int file, std::string_view bytes);
  virtual int sync(int file);
  virtual int close(int file);
  virtual int rename(const std::string& from, const std::string& to);
  virtual int remove(const std::string& path);
  // Gives what the folder holds under names that start with `prefix`, but for folders. A link is taken for
  // itself, not for what it leads to.
  virtual int list(const std::string& folder, std::string_view prefix, std::vector<Entry>& entries);
  // Makes the folder's names last: a rename into it survives a power loss once this has returned 0.
  virtual int syncFolder(const std::string& folder);
};

}  // namespace engine
