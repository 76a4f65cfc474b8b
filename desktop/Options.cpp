/*
 * Turns the arguments and the environment into an Options value, or throws StartError with a line
 * for the player. The arguments are read first, and the environment is asked for a folder when
 * they name none. With help or version that search is skipped, so both work without a home folder.
 */
#include "desktop/Options.h"

#include <cstdlib>
#include <string_view>

namespace marrowpine {
namespace {

// An unset variable and an empty one look the same to the callers. A null pointer must not reach
// the std::string.
std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string usualDataFolder() {
  // A relative path in this variable is to be ignored.
  if (const std::string data = variable("XDG_DATA_HOME"); data.starts_with('/')) return data + "/marrowpine";
  if (const std::string home = variable("HOME"); !home.empty()) return home + "/.local/share/marrowpine";
  throw StartError("there is no home folder to keep the progress in; name a folder with --data-dir");
}

// From the variables themselves, so that it does not matter which locales the system has installed.
std::string localeLanguage() {
  // The first variable that is not empty decides, even if its value leads to the fallback "en".
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = variable(name);
    if (locale.empty()) continue;
    // "de_AT.UTF-8" gives "de". "C.UTF-8" gives "C", which is not two letters long and so becomes
    // "en". Without any of the marks the whole value is taken.
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    return language.size() == 2 ? language : "en";
  }
  return "en";
}

}  // namespace

const char* const kUsage = R"(Usage: marrowpine [OPTION]...
Little games about bugs and buttons, for children of three to seven.

  --fullscreen       fill the screen
  --data-dir=DIR     keep the progress in DIR instead of $XDG_DATA_HOME/marrowpine
  --verbose          write the debug log to the standard error stream
  -h, --help         show this text
  --version          show the version

  mouse, touch screen   a finger
  Shift and drag        two fingers side by side
  right-button drag     a finger that stays down until the next right click
  arrow keys            tilt
  Esc                   back
)";

const char* const kVersion = MARROWPINE_VERSION;

Options Options::read(std::span<const char* const> arguments) {
  constexpr std::string_view kDataFolder = "--data-dir", kDataFolderIs = "--data-dir=";
  Options options;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string_view argument = arguments[index];
    if (argument == "-h" || argument == "--help") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--fullscreen") {
      options.fullscreen = true;
    } else if (argument == "--verbose") {
      // The prefix includes the equals sign, so "--data-directory" does not match and ends up as
      // an unknown option.
      options.verbose = true;
    } else if (argument == kDataFolder || argument.starts_with(kDataFolderIs)) {
      if (argument != kDataFolder) {
        options.dataFolder = argument.substr(kDataFolderIs.size());
      } else {
        // Takes the next argument whatever it looks like, even another option. If there is none,
        // the empty name is refused below.
        options.dataFolder = ++index < arguments.size() ? arguments[index] : "";
      }
      // Checked here and not after the loop, where an empty name would pass for no option at all
      // and get the usual folder.
      if (options.dataFolder.empty()) throw StartError("--data-dir needs a folder");
    } else {
      throw StartError("unknown option '" + std::string(argument) + "'; --help lists the options");
    }
  }
  if (options.help || options.version) {
    options.dataFolder.clear();
  } else if (options.dataFolder.empty()) {
    options.dataFolder = usualDataFolder();
  }
  options.language = localeLanguage();
  return options;
}

}  // namespace marrowpine
