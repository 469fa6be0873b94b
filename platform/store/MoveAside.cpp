/*
 * Renames a store file and its companions to one shared time-stamped name. MoveStoreAside counts
 * upward until a name is free for the file and its companions, then moves the main file first and
 * each companion present after it. The existence check only picks a candidate; the no-replace move
 * decides, and losing that race for the main file leads on to the next counter.
 */
#include "platform/store/MoveAside.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

namespace {

bool Exists(const std::string& path) {
  struct stat info;
  // lstat does not follow links, so a dangling symbolic link still counts as a taken name.
  return lstat(path.c_str(), &info) == 0;
}

std::string Stamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::string Candidate(const std::string& path, const std::string& stamp, int counter) {
  std::string name = path + ".unreadable-" + stamp;
  if (counter > 1) name += "-" + std::to_string(counter);
  return name;
}

bool CandidateFree(const std::string& name) {
  if (Exists(name)) return false;
  for (const char* suffix : kStoreCompanionSuffixes)
    if (Exists(name + suffix)) return false;
  return true;
}

// rename() would silently replace `to`; the no-replace form fails with EEXIST instead. File systems without
// it get a hard link plus unlink, which also refuses an existing target.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two errors are taken to mean that the no-replace form is unsupported; others, EEXIST
  // included, go back to the caller as the errno value.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (link(from.c_str(), to.c_str()) != 0) return errno;
  if (unlink(from.c_str()) != 0) return errno;
  return 0;
}

} // namespace

std::string MoveAsideName(const std::string& path, std::time_t when) {
  const std::string stamp = Stamp(when);
  for (int counter = 1;; ++counter) {
    std::string name = Candidate(path, stamp, counter);
    if (CandidateFree(name)) return name;
  }
}

std::string MoveStoreAside(const std::string& path, std::time_t when, std::string* error) {
  const std::string stamp = Stamp(when);
  for (int counter = 1;; ++counter) {
    std::string target = Candidate(path, stamp, counter);
    if (!CandidateFree(target)) continue;
    // The main file may be absent while journals remain; those still move, and the returned name
    // then has no file of its own.
    if (Exists(path)) {
      int failure = RenameNoReplace(path, target);
      if (failure == EEXIST) continue; // taken between the check and the move: try the next name
      if (failure != 0) {
        if (error) *error = "cannot move " + path + " to " + target + ": " + std::strerror(failure);
        return "";
      }
    }
    for (const char* suffix : kStoreCompanionSuffixes) {
      const std::string from = path + suffix;
      if (!Exists(from)) continue;
      int failure = RenameNoReplace(from, target + suffix);
      // EEXIST is not retried here, since the main file may already carry this target name.
      if (failure != 0) {
        if (error)
          *error = "cannot move " + from + " to " + target + suffix + ": " + std::strerror(failure);
        return "";
      }
    }
    return target;
  }
}

} // namespace fw
