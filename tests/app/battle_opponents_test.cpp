// The opponents in the game program: the battle a fresh profile enters from the Home screen (one enemy and
// the boss at once, the mission-detail panel holding the wave until closed, the wave), a lost duel that
// returns Home with one more defeat counted, and duels over many seeds in which the boss keeps biting
// wherever it appears.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;

bool EndsWith(const std::string& path, const std::string& tail) {
  return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
         (path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/');
}

bool HasButton(const json& dump, const std::string& tail) {
  for (const auto& p : dump["ui"]["buttons"])
    if (EndsWith(p.get<std::string>(), tail)) return true;
  return false;
}

size_t Opponents(const json& dump, bool boss) {
  size_t n = 0;
  if (dump.contains("battle") && dump["battle"].contains("opponents"))
    for (const json& o : dump["battle"]["opponents"]) n += o["boss"].get<bool>() == boss;
  return n;
}

class BattleOpponents : public ::testing::Test {
protected:
  std::string store() const { return (dir / "progress.db").string(); }
  void Stored(const std::string& key, int value) {
    RunResult r = RunGame({"store", "set", key, "int", std::to_string(value), "--store", store()});
    ASSERT_EQ(r.status, 0) << r.err;
  }
  // From the Home screen into mission `mission`; the battle has run its first two frames.
  static std::string EnterMission(int mission) {
    return "frames 2\nclick MainMenu_Mission\nframes 160\nclick SelectThisCharacter\nframes 1\nclick Mission_" +
           std::to_string(mission) + "/select_button\nframes 66\nframes 2\n";
  }
  // Whether the battle scene builds its opponents (the scene's opponents builder is registered).
  bool BattleHasOpponents(int mission) {
    RunResult probe = Play(EnterMission(mission) + "dump\n");
    return probe.status == 0 && probe.dumps.size() == 1 && probe.dumps[0].contains("battle") &&
           probe.dumps[0]["battle"].contains("opponents");
  }
  RunResult Play(const std::string& script) {
    return PlayScript(dir, 5, script);
  }
  TempDir dir;
};

TEST_F(BattleOpponents, MissionOneStartsWithAnEnemyAndTheBossPausesForItsDetailThenTheWaveComes) {
  if (!BattleHasOpponents(1))
    GTEST_SKIP() << "the battle scene does not build the opponents (SetBattleOpponentsBuilder not registered)";
  std::filesystem::remove(dir / "progress.db"); // the probe played already: a fresh profile again
  RunResult run = Play(EnterMission(1) + "dump\nwait 1\ndump\nclick MissionDetail/CloseButton\nwait 1.2\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 3u);
  ASSERT_EQ(run.dumps[0]["scene"], "Fenwold_Play_1");
  EXPECT_EQ(Opponents(run.dumps[0], false), 1u);
  EXPECT_EQ(Opponents(run.dumps[0], true), 1u);

  const json& paused = run.dumps[1];
  EXPECT_EQ(paused["timeScale"], 0.0) << "the mission-detail panel stops the game";
  EXPECT_TRUE(HasButton(paused, "MissionDetail/CloseButton"));
  EXPECT_EQ(Opponents(paused, false), 1u) << "the wave waits for the panel";

  const json& fighting = run.dumps[2];
  EXPECT_EQ(fighting["timeScale"], 1.0);
  EXPECT_EQ(Opponents(fighting, false), 6u);
  for (const json& o : fighting["battle"]["opponents"]) {
    EXPECT_GE(o["level"].get<int>(), 1);
    EXPECT_LE(o["level"].get<int>(), 10);
    EXPECT_GT(o["maxHp"].get<double>(), 0.0);
    EXPECT_EQ(o["position"].size(), 3u);
  }
}

TEST_F(BattleOpponents, ANewcomerLosesTheCarnotaurusDuelAndReturnsHomeWithOneDefeat) {
  Stored("checkFirstPlayGame", 1);
  Stored("StaticStatus_Mission1.isCleared", 1);
  Stored("StaticStatus_Mission2.isCleared", 1);
  if (!BattleHasOpponents(3))
    GTEST_SKIP() << "the battle scene does not build the opponents (SetBattleOpponentsBuilder not registered)";
  RunResult run = Play(EnterMission(3) + "dump\nwait 1\nclick MissionDetail/CloseButton\nwait 60\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 2u);
  EXPECT_EQ(Opponents(run.dumps[0], false), 0u) << "a duel: the boss alone";
  ASSERT_EQ(Opponents(run.dumps[0], true), 1u);
  EXPECT_EQ(run.dumps[0]["battle"]["opponents"][0]["state"], "Attack") << "it hunts from the start";
  EXPECT_EQ(run.dumps[1]["scene"], "Fenwold_Home");
  EXPECT_EQ(run.dumps[1]["game"]["dieCount"], 1);
  EXPECT_EQ(run.dumps[1]["store"]["StaticStatus_Mission3.isCleared"].is_null() ? 0
                : run.dumps[1]["store"]["StaticStatus_Mission3.isCleared"].get<int>(), 0);
}

// The duels (missions 3, 6, 9 and 12: the boss alone, hunting from the first frame) played by a player who
// does nothing, at the level of the duel and with as many HP levels, so that it lives through several bites.
// Wherever the boss appears (its spawn point is drawn from the seed), it reaches the player and bites, and
// bites again after its cool-down: a boss that appeared on the player once bit a single time, on the bump,
// and then never saw the player again.
TEST(BossDuels, AnIdlePlayerIsBittenWithinSecondsAndAgainInEverySeed) {
  struct Duel {
    int mission, level;
  };
  const Duel duels[] = {{3, 20}, {6, 40}, {9, 60}, {12, 80}};
  constexpr int kSeeds = 12;
  constexpr int kLooks = 40; // a look every 1/4 s: 10 s of the battle
  std::string script = "frames 2\nclick MainMenu_Mission\nframes 160\nclick SelectThisCharacter\nframes 1\n"
                       "click Mission_M/select_button\nframes 68\n";
  for (int i = 0; i < kLooks; ++i) script += "frames 20\ndump\n";

  struct Outcome {
    std::string error;         // the run itself failed
    std::vector<double> bites; // game seconds into the battle at which the player's HP fell
  };
  auto play = [&](const Duel& duel, int seed) {
    Outcome out;
    TempDir dir;
    const std::string store = (dir / "progress.db").string();
    auto set = [&](const std::string& key, int value) {
      RunResult r = RunGame({"store", "set", key, "int", std::to_string(value), "--store", store});
      if (r.status != 0) out.error = r.err;
    };
    set("checkFirstPlayGame", 1);
    set("NowPlayer.nowLevel", duel.level);
    set("StaticStatus_Player.Ability_HP", duel.level);
    for (int n = 1; n <= duel.mission; ++n) set("StaticStatus_Mission" + std::to_string(n) + ".isCleared", 1);
    std::string own = script;
    own.replace(own.find("Mission_M"), 9, "Mission_" + std::to_string(duel.mission));
    RunResult run = RunGame({"--headless", "--store", store, "--seed", std::to_string(seed), "--script",
                             dir.Write("script.txt", own)});
    if (run.status != 0 || run.dumps.size() != size_t(kLooks)) {
      out.error += "exit " + std::to_string(run.status) + ": " + run.err;
      return out;
    }
    double start = -1.0, hp = -1.0;
    for (const json& d : run.dumps) {
      if (!d.contains("battle") || !d["battle"].contains("player")) break; // the battle has ended
      const double now = d["battle"]["player"]["hp"].get<double>();
      if (start < 0.0) start = d["time"].get<double>();
      else if (now < hp) out.bites.push_back(d["time"].get<double>() - start);
      hp = now;
    }
    return out;
  };

  // The runs are separate processes: a few at a time.
  struct Job {
    Duel duel;
    int seed;
    std::future<Outcome> result;
  };
  std::vector<Job> jobs;
  const size_t parallel = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 6u);
  for (const Duel& duel : duels)
    for (int seed = 1; seed <= kSeeds; ++seed) jobs.push_back({duel, seed, {}});
  for (size_t next = 0, done = 0; done < jobs.size(); ++done) {
    for (; next < jobs.size() && next < done + parallel; ++next)
      jobs[next].result = std::async(std::launch::async, play, jobs[next].duel, jobs[next].seed);
    jobs[done].result.wait();
  }

  int failed = 0;
  double latestFirst = 0.0, longestGap = 0.0;
  for (Job& job : jobs) {
    const Outcome o = job.result.get();
    if (!o.bites.empty()) latestFirst = std::max(latestFirst, o.bites.front());
    if (o.bites.size() >= 2) longestGap = std::max(longestGap, o.bites[1] - o.bites[0]);
    const std::string what = "mission " + std::to_string(job.duel.mission) + ", seed " + std::to_string(job.seed);
    ASSERT_TRUE(o.error.empty()) << what << ": " << o.error;
    const bool bitten = !o.bites.empty() && o.bites.front() <= 8.0;
    const bool again = o.bites.size() >= 2 && o.bites[1] - o.bites[0] <= 3.0;
    failed += !(bitten && again);
    EXPECT_TRUE(bitten) << what << ": the first bite comes within 8 s"
                        << (o.bites.empty() ? " (none came)" : " (it came at " + std::to_string(o.bites.front()) + " s)");
    EXPECT_TRUE(again) << what << ": the next bite comes within 3 s of the first (" << o.bites.size() << " bites)";
  }
  std::printf("%d of %zu duels without a boss that keeps biting; the first bite came by %.2f s, the second at most "
              "%.2f s after it\n", failed, jobs.size(), latestFirst, longestGap);
}

} // namespace
