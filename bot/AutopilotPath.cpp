/*
 * Compares object paths by whole names between slashes, working on views into the caller's
 * strings. MissionNumber uses EndsWith to recognise a select button, then parses the name just
 * before it.
 */
#include "bot/AutopilotPath.h"

#include <charconv>

bool AutopilotPath::EndsWith(std::string_view path, std::string_view tail) {
  if (tail.empty() || path.size() < tail.size()) return false;
  if (path.substr(path.size() - tail.size()) != tail) return false;
  // The character before the tail must be a slash. The size test comes first because a tail as
  // long as the path has no character before it.
  return path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/';
}

bool AutopilotPath::HasName(std::string_view path, std::string_view name) {
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = path.find('/', start);
    const std::string_view part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part == name) return true;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return false;
}

int AutopilotPath::MissionNumber(std::string_view path) {
  constexpr std::string_view kTail = "/select_button";
  if (!EndsWith(path, "select_button") || path.size() <= kTail.size()) return 0;
  const std::string_view entry = path.substr(0, path.size() - kTail.size());
  const size_t slash = entry.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? entry : entry.substr(slash + 1);
  constexpr std::string_view kPrefix = "Mission_";
  if (name.substr(0, kPrefix.size()) != kPrefix) return 0;
  const std::string_view digits = name.substr(kPrefix.size());
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The number must fill the rest of the name: "Mission_12" gives 12, while "Mission_12b",
  // "Mission_0" and a value too large for int give 0.
  if (error != std::errc() || end != digits.data() + digits.size() || n < 1) return 0;
  return n;
}
