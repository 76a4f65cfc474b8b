// Whether the progress can be kept in a folder, found out before the game starts rather than at its first
// save; and a hold on that folder, so that two programs do not undo each other's progress.
#pragma once

#include <optional>
#include <string>

namespace marrowpine {

// Makes the folder if it is missing, then writes a file in it and removes it again. Gives the reason when
// either fails.
std::optional<std::string> cannotWriteIn(const std::string& folder);

// Each program saves all of the progress it knows, so a second one on the folder would write back what the
// first has since changed. The hold is a lock on a file in the folder, which the kernel lets go of when the
// process ends, however it ends.
class FolderHold {
 public:
  // Makes the folder and the file when they are missing.
  explicit FolderHold(const std::string& folder);
  FolderHold(const FolderHold&) = delete;
  FolderHold& operator=(const FolderHold&) = delete;
  ~FolderHold();

  // Whether another process holds the folder. A folder that cannot be held for another reason, such as one
  // that cannot be written, is neither held nor refused.
  bool heldElsewhere() const { return heldElsewhere_; }
  bool held() const { return file_ >= 0; }

 private:
  int file_ = -1;
  bool heldElsewhere_ = false;
};

}  // namespace marrowpine
