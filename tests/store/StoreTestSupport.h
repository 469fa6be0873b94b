// Small helpers for the store tests: a scratch folder, whole-file reads and writes, opening a store, and a
// child process on a device that refuses every write.
#pragma once

#include "platform/store/SqliteStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace storetest {

// A fresh folder under the test temp folder, removed with everything in it when the test ends.
class ScratchFolder {
public:
  ScratchFolder() {
    std::string pattern = testing::TempDir() + "fenwold-store-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = name.data();
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

  // File names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

private:
  std::string path_;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::unique_ptr<fw::SqliteStore> OpenOrFail(const std::string& path) {
  std::string error;
  auto store = fw::SqliteStore::Open(path, &error);
  EXPECT_TRUE(store) << error;
  return store;
}

// Opens the store at `path` in a child process, then makes the device refuse every write (a file-size limit
// of 0 stops even root) and runs `checks(store, check)` there; `check(ok)` counts a check that failed, and
// any failed check fails the test. The child's standard error goes to a pipe (the size limit would stop a
// file as well) and is appended to *err. Call it inside ASSERT_NO_FATAL_FAILURE.
template <class Checks>
void RunWhereWritesAreRefused(const std::string& path, Checks checks, std::string* err) {
  int errPipe[2];
  ASSERT_EQ(pipe(errPipe), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(errPipe[0]);
    dup2(errPipe[1], STDERR_FILENO);
    int failures = 0;
    auto check = [&](bool ok) { failures += ok ? 0 : 1; };
    {
      auto store = fw::SqliteStore::Open(path, nullptr);
      if (!store) _exit(101);
      signal(SIGXFSZ, SIG_IGN);
      rlimit limit{0, RLIM_INFINITY};
      getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = 0;
      setrlimit(RLIMIT_FSIZE, &limit);
      checks(*store, check);
    }
    std::fflush(stderr);
    _exit(failures);
  }
  close(errPipe[1]);
  char buffer[512];
  for (ssize_t got; (got = read(errPipe[0], buffer, sizeof buffer)) > 0;) err->append(buffer, size_t(got));
  close(errPipe[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "checks failed in the child";
}

} // namespace storetest
