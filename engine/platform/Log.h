// The debug log, which is silent and formats nothing unless switched on, and printf-style text.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Receives each line of the debug log; empty switches the log off. Set it before other threads start.
void setLogSink(std::function<void(const std::string& line)> sink);
bool logging();
void writeLog(const std::string& line);
// For what must not go unnoticed: written to the standard error stream whether or not the log is on.
void logError(const std::string& line);

// printf into a string; "%s" also takes a std::string.
template <class... Values>
std::string format(const char* pattern, const Values&... values) {
  if constexpr (sizeof...(values) == 0) {
    return pattern;
  } else {
    const auto plain = []<class Value>(const Value& value) {
      if constexpr (std::is_same_v<Value, std::string>) {
        return value.c_str();
      } else {
        return value;
      }
    };
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, pattern, plain(values)...)), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, plain(values)...);
    return text;
  }
}

// The pattern filled with each of first to last: numbered("Ant%d.png", 1, 5).
std::vector<std::string> numbered(const char* pattern, int first, int last);

template <class... Values>
void debugLog(const char* pattern, const Values&... values) {
  if (logging()) writeLog(format(pattern, values...));
}

}  // namespace engine
