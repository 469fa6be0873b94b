// A store the user may not write: the message says which file or folder stands in the way and what to do,
// in place of SQLite's "attempt to write a readonly database" or "No such file or directory". The checks run
// in a child process as an unprivileged user (root may write anything, so as root the child becomes nobody).
#include "platform/store/SqliteStore.h"

#include "tests/store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using storetest::ScratchFolder;

// Opens `path` in a child as an unprivileged user; returns the error (empty when it opened).
std::string OpenAsUser(const std::string& path) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    std::string error;
    auto store = fw::SqliteStore::Open(path, &error);
    if (write(fds[1], error.data(), error.size()) < 0) _exit(4);
    _exit(store ? 0 : 1);
  }
  close(fds[1]);
  std::string error;
  char buffer[512];
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) error.append(buffer, size_t(got));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return "the child could not run as an unprivileged user";
  return error;
}

TEST(SqliteStorePermission, SaysWhatStandsInTheWayAndWhatToDo) {
  ScratchFolder scratch;
  chmod(scratch.path().c_str(), 0755);
  const std::string lockedFolder = scratch / "locked";    // read-only folder holding a writable store
  const std::string emptyLocked = scratch / "empty";      // read-only folder without a store
  const std::string openFolder = scratch / "open";        // writable folder holding a read-only store
  for (const std::string& f : {lockedFolder, emptyLocked, openFolder}) mkdir(f.c_str(), 0777);
  chmod(openFolder.c_str(), 0777);
  for (const std::string& f : {lockedFolder, openFolder}) {
    auto store = fw::SqliteStore::Open(f + "/progress.db", nullptr);
    ASSERT_TRUE(store);
    store->SetInt("NowPlayer.nowLevel", 7);
  }
  chmod((lockedFolder + "/progress.db").c_str(), 0666);
  chmod((openFolder + "/progress.db").c_str(), 0444);
  chmod(lockedFolder.c_str(), 0555);
  chmod(emptyLocked.c_str(), 0555);

  struct Case {
    std::string path;
    std::string says;
  } const cases[] = {
      {lockedFolder + "/progress.db", "cannot use the store " + lockedFolder + "/progress.db: the folder " +
                                          lockedFolder + " is read-only for you (the store writes its journal next "
                                          "to its file); make the folder writable, or choose another store with "
                                          "--store PATH"},
      {emptyLocked + "/progress.db", "cannot create the store " + emptyLocked + "/progress.db: the folder " +
                                         emptyLocked + " is read-only for you; make the folder writable, or "
                                         "choose another store with --store PATH"},
      {emptyLocked + "/sub/progress.db", "cannot create the folder " + emptyLocked + "/sub for the store: "},
      {openFolder + "/progress.db", "cannot use the store " + openFolder + "/progress.db: the file is read-only for "
                                        "you; make it writable (chmod u+w " + openFolder + "/progress.db), or choose "
                                        "another store with --store PATH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string error = OpenAsUser(c.path);
    EXPECT_EQ(error.rfind(c.says, 0), 0u) << error;
    EXPECT_EQ(error.find("readonly database"), std::string::npos) << error;
    EXPECT_EQ(error.find("No such file"), std::string::npos) << error;
  }
  chmod(lockedFolder.c_str(), 0777);
  chmod(emptyLocked.c_str(), 0777);
  auto store = fw::SqliteStore::Open(openFolder + "/progress.db", nullptr);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("NowPlayer.nowLevel"), 7) << "nothing is touched";
  EXPECT_EQ(scratch.Names(), (std::vector<std::string>{"empty", "locked", "open"}));
}

} // namespace
