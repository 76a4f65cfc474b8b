// The disk, with one of its file operations made to go wrong. Counted from arm(), the chosen one fails with
// an error, once or from then on, or it stops the process there as a kill would: a write is cut off halfway,
// and nothing after it reaches the disk.
#pragma once

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/FileLayer.h"

namespace marrowpine::testing {

class FaultyFiles : public engine::FileLayer {
 public:
  // Lasting: the same operation on the same file fails every time after it too.
  enum class Fault { Fail, Lasting, Stop };

  void arm(int nth, Fault fault, int error = EIO);
  // Lets everything through again.
  void disarm() { arm(0, Fault::Fail); }
  // Whether the armed operation has come.
  bool struck() const { return struck_; }
  // Every operation since arm(), by its name and the file's: "open settings.xml.new", "write", "list", "sync
  // folder".
  const std::vector<std::string>& trace() const { return trace_; }

  int open(const std::string& path, int flags) override;
  ssize_t read(int file, std::span<char> into) override;
  ssize_t write(int file, std::string_view bytes) override;
  int sync(int file) override;
  int close(int file) override;
  int rename(const std::string& from, const std::string& to) override;
  int remove(const std::string& path) override;
  int list(const std::string& folder, std::string_view prefix, std::vector<Entry>& entries) override;
  int syncFolder(const std::string& folder) override;

 private:
  // Counts the operation; tells whether it goes wrong, and how.
  std::optional<Fault> next(std::string operation);
  int refuse();

  int nth_ = 0;
  Fault fault_ = Fault::Fail;
  int error_ = EIO;
  int counted_ = 0;
  bool struck_ = false;
  bool stopped_ = false;
  std::string lasting_;
  std::vector<std::string> trace_;
};

}  // namespace marrowpine::testing
