// The player's side of the battle scene in the headless game: scripted steering, the run and the pause menu's
// keys, and the dump's battle.player.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// A plain suffix test with no check for a path separator: "CloseButton" would also match
// "MenuCloseButton", so callers pass a tail long enough to tell buttons apart.
bool HasButton(const json& dump, const std::string& tail) {
  for (const auto& p : dump["ui"]["buttons"]) {
    const std::string path = p.get<std::string>();
    if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0) return true;
  }
  return false;
}

// A battle of a mission not cleared yet opens with the mission's detail panel, which stops game time.
constexpr const char* kCloseDetail = "frames 60\nclick MissionDetail/CloseButton\n";

// Starts straight in the battle scene instead of going through Home. Each test gets its own
// fixture and folder, so the store begins absent and the player is a new one.
class BattlePlayer : public ::testing::Test {
protected:
  RunResult Play(const std::string& script) {
    return RunGame({"--headless", "--store", (dir / "progress.db").string(), "--seed", "5", "--scene",
                    "Fenwold_Play_1", "--script", dir.Write("script.txt", script)});
  }
  static json Position(const json& dump) { return dump["battle"]["player"]["position"]; }
  // Distance over the ground between two dumps, from elements 0 and 2 of the position; height is
  // ignored. It is the straight line between the end points, not the length of the path walked.
  static double Travelled(const json& a, const json& b) {
    const json pa = Position(a), pb = Position(b);
    return std::hypot(pb[0].get<double>() - pa[0].get<double>(), pb[2].get<double>() - pa[2].get<double>());
  }
  TempDir dir;
};

TEST_F(BattlePlayer, DumpReportsFullHPAndEnergyOfALevelOnePlayerAtTheStart) {
  // Only three frames and no click on the detail panel, so nothing has been spent yet and the
  // values below can be compared exactly.
  RunResult run = Play("frames 3\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 1u);
  const json& p = run.dumps[0]["battle"]["player"];
  EXPECT_EQ(p["level"], 1);
  EXPECT_EQ(p["hp"], 100.0);
  EXPECT_EQ(p["maxHp"], 100.0);
  EXPECT_EQ(p["energy"], 20.0);
  EXPECT_EQ(p["maxEnergy"], 20.0);
  ASSERT_TRUE(p["position"].is_array());
  EXPECT_EQ(p["position"].size(), 3u);
  for (const char* button : {"AttackButton", "GrowlButton", "MenuButton", "OnRewardClick", "OnReward1Click"})
    EXPECT_TRUE(HasButton(run.dumps[0], button)) << button;
  // Toggles are dumped as objects with a path, unlike buttons, which are plain strings, so the
  // paths are collected first.
  std::vector<std::string> toggles;
  for (const auto& t : run.dumps[0]["ui"]["toggles"]) toggles.push_back(t["path"].get<std::string>());
  EXPECT_NE(std::find(toggles.begin(), toggles.end(), "Canvas_UI/Run"), toggles.end());
  EXPECT_NE(std::find(toggles.begin(), toggles.end(), "Canvas_UI/Skill"), toggles.end());
}

TEST_F(BattlePlayer, ScriptedStickWalksForwardFifteenASecondAndShiftRunsAtFortyFive) {
  // Dumps: 0 standing, 1 after a second of walking, 2 one frame after the key, 3 half a second
  // later, 4 after the stick is centred. The stick stays where it was put until the next stick
  // command.
  RunResult run = Play(std::string(kCloseDetail) + "frames 3\ndump\nstick 0 1\nwait 1\ndump\nkey LeftShift\nframes 1\ndump\nwait 0.5\ndump\n"
                       "stick 0 0\nframes 2\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 5u);
  const json& start = run.dumps[0];
  EXPECT_NEAR(Travelled(start, run.dumps[1]), 15.0, 15.0 * 0.02);
  EXPECT_GT(Position(run.dumps[1])[2].get<double>(), Position(start)[2].get<double>()) << "up on the stick is +Z";
  EXPECT_EQ(run.dumps[2]["player"]["isRunning"], true);
  // 45 a second for 0.5 s is 22.5, with 0.675 allowed either way. Measuring from dump 2 keeps the
  // frame in which running began out of the distance.
  EXPECT_NEAR(Travelled(run.dumps[2], run.dumps[3]), 22.5, 22.5 * 0.03);
  EXPECT_LT(run.dumps[3]["battle"]["player"]["energy"].get<double>(), 20.0) << "running spends energy";
  EXPECT_NEAR(Travelled(run.dumps[3], run.dumps[4]), 0.0, 1e-6) << "a centred stick stands";
}

TEST_F(BattlePlayer, EscapeOpensTheMenuAndItsCloseButtonStartsTimeAgain) {
  // The stick is pushed while the menu is open and is never released. The same input therefore
  // yields no movement in the second dump and movement in the third, which pins the difference on
  // the pause.
  RunResult run = Play(std::string(kCloseDetail) + "frames 3\nkey Escape\nframes 1\ndump\nstick 0 1\nframes 20\ndump\nclick MenuCloseButton\n"
                       "frames 20\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 3u);
  EXPECT_EQ(run.dumps[0]["timeScale"], 0.0);
  EXPECT_TRUE(HasButton(run.dumps[0], "MenuCloseButton"));
  EXPECT_EQ(Travelled(run.dumps[0], run.dumps[1]), 0.0) << "nothing moves while paused";
  EXPECT_EQ(run.dumps[2]["timeScale"], 1.0);
  EXPECT_GT(Travelled(run.dumps[1], run.dumps[2]), 1.0);
  EXPECT_FALSE(HasButton(run.dumps[2], "MenuCloseButton"));
}

} // namespace
