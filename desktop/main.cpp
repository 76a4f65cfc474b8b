#include <cstdio>
#include <cstdlib>

#include "desktop/Desktop.h"
#include "engine/platform/Log.h"

int main(int count, char** arguments) {
  using namespace marrowpine;
  try {
    const Options options = Options::read({arguments + 1, arguments + count});
    if (options.help) {
      std::fputs(kUsage, stdout);
      return EXIT_SUCCESS;
    }
    if (options.verbose)
      engine::setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    Desktop(options).run();
    return EXIT_SUCCESS;
  } catch (const StartError& error) {
    std::fprintf(stderr, "marrowpine: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
