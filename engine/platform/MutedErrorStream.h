// Silences the standard error stream while it lives. The system's sound and window libraries write pages of
// complaints about every device that they try and do not find.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

class MutedErrorStream {
 public:
  MutedErrorStream() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedErrorStream(const MutedErrorStream&) = delete;
  MutedErrorStream& operator=(const MutedErrorStream&) = delete;
  ~MutedErrorStream() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

}  // namespace engine
