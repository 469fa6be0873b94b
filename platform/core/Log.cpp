/*
 * Writes tagged lines to standard error and remembers which texts were already reported once.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <set>
#include <string>

namespace fw {

void LogError(std::string_view subsystem, std::string_view message) {
  std::fprintf(stderr, "fenwold: %.*s: %.*s\n", static_cast<int>(subsystem.size()), subsystem.data(),
               static_cast<int>(message.size()), message.data());
}

void DebugLog(std::string_view message) { LogError("debug", message); }

void LogErrorOnce(std::string_view subsystem, std::string_view message) {
  static std::set<std::string, std::less<>> seen;
  // The newline keeps "a" with "bc" apart from "ab" with "c", which would otherwise share one key.
  std::string key = std::string(subsystem) + '\n' + std::string(message);
  if (seen.insert(key).second) LogError(subsystem, message);
}

} // namespace fw
