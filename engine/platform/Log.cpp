/*
 * Passes debug lines to one replaceable sink, while errors go straight to the standard error
 * stream with or without it.
 */
#include "engine/platform/Log.h"

namespace engine {
namespace {

std::function<void(const std::string&)> logSink;

}  // namespace

void setLogSink(std::function<void(const std::string&)> sink) { logSink = std::move(sink); }

bool logging() { return logSink != nullptr; }

void writeLog(const std::string& line) {
  if (logSink) logSink(line);
}

void logError(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

std::vector<std::string> numbered(const char* pattern, int first, int last) {
  std::vector<std::string> names;
  // Both ends count: 1 to 3 gives three names, and a last below first gives none.
  for (int number = first; number <= last; ++number) names.push_back(format(pattern, number));
  return names;
}

}  // namespace engine
