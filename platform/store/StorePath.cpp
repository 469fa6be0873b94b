/*
 * Picks the path of the progress database from a fixed order of sources, the first usable one
 * winning; the path is neither checked nor created here.
 */
#include "platform/store/StorePath.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace fw {

namespace {

std::string Environment(const char* name) {
  // Unset and empty variables look the same to callers, so both fall through to the next source.
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  // Services and some containers start programs without HOME.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system states no limit.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives 0 with `found` null. `pw_dir` points into `buffer`, so it is
  // returned as a copy.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return "";
}

} // namespace

std::string ResolveStorePath(const std::string& commandLinePath) {
  if (!commandLinePath.empty()) return commandLinePath;
  std::string fromEnvironment = Environment("FENWOLD_STORE");
  if (!fromEnvironment.empty()) return fromEnvironment;
  std::string dataHome = Environment("XDG_DATA_HOME");
  // A relative value such as "data" is skipped, as it would change meaning with the working
  // directory.
  if (!dataHome.empty() && dataHome.front() == '/') return dataHome + "/fenwold/progress.db";
  std::string home = HomeFolder();
  if (!home.empty()) return home + "/.local/share/fenwold/progress.db";
  // Relative, so it depends on where the program starts.
  return "fenwold-progress.db";
}

} // namespace fw
