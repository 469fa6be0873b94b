/*
 * Prints one warning per key on standard error for unusable stored values, remembering reported
 * keys in a process-wide set until ForgetReportedStoredValues empties it.
 */
#include "platform/store/StoredProperty.h"

#include <cstdio>
#include <set>

namespace fw {

namespace {
std::set<std::string>& Reported() {
  static std::set<std::string> keys;
  return keys;
}
} // namespace

void ForgetReportedStoredValues() { Reported().clear(); }

void ReportUnusableStoredValue(const char* key, const std::string& value, const std::string& readAs) {
  // A second report for the same key stops here, even when its value has changed since.
  if (!Reported().insert(key).second) return;
  std::fprintf(stderr,
               "fenwold: store: \"%s\" holds %s, a value the game never writes; it is read as %s (the stored value "
               "is left as it is until the game changes it)\n",
               key, value.c_str(), readAs.c_str());
}

std::string StoredDouble::FormatFallback() const {
  char text[32];
  // Nine significant digits need at most 16 characters, as in -1.23456789e-308, so 32 bytes
  // suffice.
  std::snprintf(text, sizeof text, "%.9g", fallback_);
  return text;
}

} // namespace fw
