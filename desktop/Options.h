// What the command line and the environment tell the desktop program.
#pragma once

#include <span>
#include <stdexcept>
#include <string>

namespace marrowpine {

// Why the program cannot start, in one line for the player.
class StartError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  // Takes the arguments after the program's name. Throws StartError.
  static Options read(std::span<const char* const> arguments);

  bool help = false;
  bool version = false;
  bool fullscreen = false;
  bool verbose = false;
  // Empty with help or version, which need none.
  std::string dataFolder;
  // Two letters, such as "en".
  std::string language;
};

extern const char* const kUsage;
// Such as "1.0.0".
extern const char* const kVersion;

}  // namespace marrowpine
