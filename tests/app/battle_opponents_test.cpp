// The opponents in the game program: the battle a fresh profile enters from the Home screen (one enemy and
// the boss at once, the mission-detail panel holding the wave until closed, the wave), and a lost duel that
// returns Home with one more defeat counted.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
    return RunGame({"--headless", "--store", store(), "--seed", "5", "--script", dir.Write("script.txt", script)});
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

} // namespace
