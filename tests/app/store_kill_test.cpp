// A killed game leaves its saved progress whole: the real program upgrades abilities on a real store over and
// over and is killed without warning (SIGKILL) at random moments; after every kill the gold left must be the
// starting gold less the price of every ability level the store says was bought.
#include "GameProcess.h"

#include "platform/store/SqliteStore.h"
#include "state/DinoEquationFormula.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kKills = 50;
constexpr int kPlayerLevel = 30;  // abilities go up to the player's level
// Whole numbers stay exact in the store's 32-bit floats up to 2^24, so the sums below are exact.
constexpr double kStartGold = 1000000.0;

const char* const kLevelKeys[] = {"StaticStatus_Player.Ability_HP", "StaticStatuc_Player.Ability_Attack",
                                  "StaticStatus_Player.Ability_Energy"};

double PriceOfLevels(int ability, int level) {
  using F = DinoEquationFormula;
  double (*cost)(int32_t) = ability == 0   ? &F::DF_PlayerAbility_HP::CostUpgrade
                            : ability == 1 ? &F::DF_PlayerAbility_Attack::CostUpgrade
                                           : &F::DF_PlayerAbility_Energy::CostUpgrade;
  double sum = 0.0;
  for (int l = 1; l < level; ++l) sum += cost(l);
  return sum;
}

void WriteProfile(const std::string& path) {
  std::string error;
  auto store = fw::SqliteStore::Open(path, &error);
  ASSERT_TRUE(store) << error;
  store->SetInt("checkFirstPlayGame", 1);
  store->SetInt("NowPlayer.nowLevel", kPlayerLevel);
  for (const char* key : kLevelKeys) store->SetInt(key, 1);
  store->SetFloat("nowGold", static_cast<float>(kStartGold));
}

// The game with its standard output on a pipe; standard error is dropped.
struct Child {
  pid_t pid = -1;
  int out = -1;
};

Child Start(const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> argv{FENWOLD_EXE};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  Child child;
  if (posix_spawn(&child.pid, FENWOLD_EXE, &actions, nullptr, cargv.data(), environ) != 0) child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  child.out = fds[0];
  return child;
}

// Reads the child's output until a whole line has come (the script's first dump: the upgrades start now).
bool WaitForLine(int fd) {
  char buffer[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 20000) <= 0) return false;
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    for (ssize_t i = 0; i < n; ++i)
      if (buffer[i] == '\n') return true;
  }
}

int Finish(Child& child, bool kill) {
  if (kill) ::kill(child.pid, SIGKILL);
  int status = 0;
  waitpid(child.pid, &status, 0);
  close(child.out);
  return status;
}

TEST(StoreKill, GoldAlwaysMatchesTheLevelsBoughtAfterAKill) {
  TempDir dir;
  const std::string store = (dir / "progress.db").string();
  std::string script = "frames 2\nclick MainMenu_Upgrade\nframes 1\ndump\n";
  for (int round = 1; round < kPlayerLevel; ++round)
    script += "click HP/Upgrade_button\nclick Attack/Upgrade_button\nclick Energy/Upgrade_button\nframes 1\n";
  const std::vector<std::string> args = {"--headless", "--store", store, "--seed", "1", "--script",
                                         dir.Write("upgrade.txt", script)};

  // One whole run measures how long the upgrades take on this machine; the kills fall within that time.
  WriteProfile(store);
  Child calibration = Start(args);
  ASSERT_GT(calibration.pid, 0);
  ASSERT_TRUE(WaitForLine(calibration.out));
  const auto upgradesBegin = std::chrono::steady_clock::now();
  ASSERT_EQ(Finish(calibration, false), 0);
  const auto upgradeTime = std::chrono::steady_clock::now() - upgradesBegin;
  {
    auto after = fw::SqliteStore::Open(store, nullptr);
    ASSERT_TRUE(after);
    for (const char* key : kLevelKeys) ASSERT_EQ(after->GetInt(key), kPlayerLevel) << "the script upgrades everything";
  }

  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int64_t> delay(
      0, std::chrono::duration_cast<std::chrono::microseconds>(upgradeTime).count());
  int apart = 0, midway = 0;
  WriteProfile(store);
  for (int kill = 0; kill < kKills; ++kill) {
    Child child = Start(args);
    ASSERT_GT(child.pid, 0);
    ASSERT_TRUE(WaitForLine(child.out)) << "the game did not reach the upgrade panel";
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    Finish(child, true);

    std::string error;
    auto after = fw::SqliteStore::Open(store, &error);
    ASSERT_TRUE(after) << error;
    double price = 0.0;
    int levels[3];
    for (int a = 0; a < 3; ++a) {
      levels[a] = after->GetInt(kLevelKeys[a], 1);
      price += PriceOfLevels(a, levels[a]);
    }
    const double gold = after->GetFloat("nowGold");
    if (gold != kStartGold - price) {
      ++apart;
      ADD_FAILURE() << "kill " << kill << " (seed " << seed << "): levels " << levels[0] << "/" << levels[1] << "/"
                    << levels[2] << " cost " << price << ", so the gold should be " << kStartGold - price
                    << ", but it is " << gold;
    }
    const bool done = levels[0] == kPlayerLevel && levels[1] == kPlayerLevel && levels[2] == kPlayerLevel;
    if (levels[0] + levels[1] + levels[2] > 3 && !done) ++midway;
    after.reset();
    if (done || gold != kStartGold - price) WriteProfile(store);
  }
  std::printf("%d kills, %d of them mid-way through the upgrades; %d left the gold and the levels apart\n", kKills,
              midway, apart);
  EXPECT_EQ(apart, 0);
  EXPECT_GT(midway, kKills / 4) << "the kills should fall while the game upgrades";
}

} // namespace
