#include "platform/store/SqliteStore.h"

#include "tests/store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A write is saved when the call returns: a child process reports each completed write through a pipe and is
// killed without warning; every value it reported is in the store afterwards.
TEST(SqliteStoreCrash, AWriteThatReturnedSurvivesAKill) {
  storetest::ScratchFolder folder;
  const std::string path = folder / "progress.db";
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    auto store = fw::SqliteStore::Open(path, nullptr);
    if (!store) _exit(1);
    store->SetString("firstTimePlay", "2026/12/22 23:45:01");
    for (int32_t i = 1;; ++i) {
      store->SetInt("counter", i);
      store->SetFloat("nowGold", static_cast<float>(i) * 0.5f);
      if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(2);
    }
  }
  close(pipeFds[1]);
  int32_t last = 0;
  while (last < 100) {
    ASSERT_EQ(read(pipeFds[0], &last, sizeof last), static_cast<ssize_t>(sizeof last)) << "the child stopped";
  }
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(pipeFds[0]);
  ASSERT_TRUE(WIFSIGNALED(status));
  // It died with its log open: the reopen below has to recover from it.
  EXPECT_TRUE(std::filesystem::exists(path + "-wal"));

  testing::internal::CaptureStderr();
  std::string error;
  auto store = fw::SqliteStore::Open(path, &error);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the store must not be taken for unreadable";
  ASSERT_TRUE(store) << error;
  const int32_t counter = store->GetInt("counter");
  EXPECT_GE(counter, last);
  // Each pair of writes completed in order, so the gold is from the same round or the next one.
  const float gold = store->GetFloat("nowGold");
  EXPECT_TRUE(gold == static_cast<float>(counter) * 0.5f || gold == static_cast<float>(counter - 1) * 0.5f)
      << gold << " with counter " << counter;
  EXPECT_EQ(store->GetString("firstTimePlay"), "2026/12/22 23:45:01");
}

} // namespace
