/*
 * Starts the desktop program: reads the options, takes hold of the progress folder, builds the
 * Desktop and runs it. Help and version end before any folder or window is touched. Failures to
 * start arrive as StartError and become one line on the error stream and a failing exit code.
 */
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "desktop/DataFolder.h"
#include "desktop/Desktop.h"
#include "engine/platform/Log.h"

int main(int count, char** arguments) {
  using namespace marrowpine;
  try {
    const Options options = Options::read({arguments + 1, arguments + count});
    // Help goes before version, so with both options the usage text is printed.
    if (options.help) {
      std::fputs(kUsage, stdout);
      return EXIT_SUCCESS;
    }
    if (options.version) {
      std::printf("marrowpine %s\n", kVersion);
      return EXIT_SUCCESS;
    }
    if (options.verbose)
      engine::setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    // Before the game reads the folder: a second program writes nothing to it, not even a damaged file set
    // aside.
    const FolderHold hold(options.dataFolder);
    if (hold.heldElsewhere()) {
      std::fprintf(stderr,
                   "marrowpine: Marrowpine is already open with the progress in %s, so this one ends\n",
                   options.dataFolder.c_str());
      // SDL can show this box before it is initialised, and there is no window yet to be its
      // parent.
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Marrowpine", "Marrowpine is already open",
                               nullptr);
      return EXIT_FAILURE;
    }
    // Declared after `hold`, so it is destroyed first and the hold outlasts the game.
    Desktop desktop(options);
    // The game goes on, but the player should know before playing.
    if (const auto reason = cannotWriteIn(options.dataFolder)) {
      std::fprintf(stderr,
                   "marrowpine: cannot write in %s (%s), so progress will not be kept; --data-dir=DIR keeps "
                   "it elsewhere\n",
                   options.dataFolder.c_str(), reason->c_str());
    }
    desktop.run();
    return EXIT_SUCCESS;
  } catch (const StartError& error) {
    // Other exceptions are not caught here and end the program through std::terminate.
    std::fprintf(stderr, "marrowpine: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
