// The autopilot playing the whole game by itself (`--autoplay`, and `bot on` from a script): from a fresh
// profile through the Home screen into battles and back, checked through the dump.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

class Autopilot : public ::testing::Test {
protected:
  std::string store() const { return (dir / "progress.db").string(); }
  RunResult Play(const std::string& script, bool autoplay) {
    return PlayScript(dir, 11, script, autoplay ? std::vector<std::string>{"--autoplay"} : std::vector<std::string>{});
  }
  TempDir dir;
};

TEST_F(Autopilot, PlaysFromAFreshProfileIntoBattlesAndSpendsWhatItEarns) {
  // Ten minutes of play, a look every minute.
  std::string script;
  for (int i = 0; i < 10; ++i) script += "wait 60\ndump\n";
  RunResult run = Play(script, true);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 10u);

  bool battled = false;
  for (const json& d : run.dumps) battled = battled || d["scene"] == "Fenwold_Play_1";
  EXPECT_TRUE(battled) << "it went into a battle";

  const json& last = run.dumps.back();
  EXPECT_TRUE(last["bot"]["on"].get<bool>());
  EXPECT_GT(last["player"]["nowLevel"].get<int>(), 1) << "kills gave experience";
  EXPECT_GT(last["bot"]["attacks"].get<int>(), 10);
  EXPECT_GT(last["bot"]["upgrades"].get<int>(), 0) << "the gold of the kills bought upgrades";
  int levelsBought = 0;
  for (const char* a : {"HP", "Attack", "Energy"}) {
    const int level = last["abilities"][a]["level"];
    levelsBought += level - 1;
    EXPECT_LE(level, last["player"]["nowLevel"].get<int>()) << a << " never passes the player's level";
  }
  EXPECT_EQ(levelsBought, last["bot"]["upgrades"].get<int>()) << "every upgrade was bought by a press";
  EXPECT_TRUE(last["mission"]["cleared"][0].get<bool>()) << "mission 1 is cleared within ten minutes";
}

TEST_F(Autopilot, ScriptTurnsItOnAndOff) {
  RunResult run = Play("frames 2\ndump\nbot on\nwait 6\ndump\nbot off\nframes 2\ndump\nwait 3\ndump\n", false);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 4u);
  EXPECT_FALSE(run.dumps[0]["bot"]["on"].get<bool>());
  EXPECT_EQ(run.dumps[0]["bot"]["presses"], 0) << "off by default";
  EXPECT_TRUE(run.dumps[1]["bot"]["on"].get<bool>());
  EXPECT_EQ(run.dumps[1]["scene"], "Fenwold_Play_1") << "on a fresh profile it goes straight to mission 1";
  EXPECT_FALSE(run.dumps[2]["bot"]["on"].get<bool>());
  EXPECT_EQ(run.dumps[2]["bot"]["stick"], json::array({0.0, 0.0})) << "off, it lets go of the stick";
  EXPECT_EQ(run.dumps[3]["bot"]["presses"], run.dumps[2]["bot"]["presses"]) << "and presses nothing more";
}

// The long goal: a fresh profile clears missions 1 to 3 by itself within two hours of game time (retrying
// after defeats, upgrading between battles). Minutes of wall time, so not part of the regular run:
//   tests_app --gtest_also_run_disabled_tests --gtest_filter='*TwoHours*'
// It prints when each mission was first seen cleared.
TEST_F(Autopilot, DISABLED_ClearsMissionsOneToThreeWithinTwoHoursOfGameTime) {
  std::string script;
  for (int i = 0; i < 120; ++i) script += "wait 60\ndump\n";
  RunResult run = Play(script, true);
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<double> clearedAt(13, -1.0);
  for (const json& d : run.dumps)
    for (int n = 1; n <= 12; ++n)
      if (clearedAt[n] < 0.0 && d["mission"]["cleared"][n - 1].get<bool>()) clearedAt[n] = d["time"].get<double>();
  for (int n = 1; n <= 12; ++n)
    if (clearedAt[n] >= 0.0) std::printf("mission %d cleared by %.0f s of game time\n", n, clearedAt[n]);
  const json& last = run.dumps.back();
  std::printf("after %.0f s: level %d, %d battles won, %d lost, %d upgrades, %d trips Home\n", last["time"].get<double>(),
              last["player"]["nowLevel"].get<int>(), last["bot"]["battlesWon"].get<int>(),
              last["bot"]["battlesLost"].get<int>(), last["bot"]["upgrades"].get<int>(),
              last["bot"]["homeTrips"].get<int>());
  for (int n = 1; n <= 3; ++n) {
    EXPECT_GE(clearedAt[n], 0.0) << "mission " << n;
    EXPECT_EQ(last["store"]["StaticStatus_Mission" + std::to_string(n) + ".isCleared"], 1) << "mission " << n;
  }
}

// Six hours of game time played by the autopilot, for the sanitizer build (`make soak`): the run ends cleanly
// (any memory error ends it with the sanitizer's report), and the heap stays bounded. The first hour fills
// what the game keeps on purpose (each mission's dinosaurs and sounds, built at its first battle); after it
// the heap may not grow by more than 5 %, however many battles and trips Home follow. A look every five
// minutes of real time (briefings and pauses stop game time); the heap differs between the Home screen and
// a battle, so the hours are compared on looks in a battle, and each scene of each mission is also compared
// with itself (its last look against its first).
TEST_F(Autopilot, DISABLED_SoakSixHoursWithoutMemoryGrowth) {
  constexpr int kLooks = 90; // 7.5 hours of real time
  constexpr double kHour = 3600.0;
  std::string script;
  for (int i = 0; i < kLooks; ++i) script += "wait 300\ndump\n";
  RunResult run = Play(script, true);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), size_t(kLooks));
  ASSERT_GE(run.dumps.back()["time"].get<double>(), 6.0 * kHour) << "six hours of game time";

  auto mib = [](const json& d) { return d["memory"]["heapBytes"].get<double>() / (1024.0 * 1024.0); };
  // The first look in a battle at or after each full hour of game time.
  std::map<int, const json*> hourly;
  for (const json& d : run.dumps) {
    const int hour = static_cast<int>(d["time"].get<double>() / kHour);
    if (hour >= 1 && d["scene"] == "Fenwold_Play_1" && !hourly.count(hour)) hourly[hour] = &d;
  }
  for (const auto& [hour, d] : hourly)
    std::printf("after %d h (%.0f s of game time, mission %d, %d battles): heap %.2f MiB, resident %.1f MiB\n", hour,
                (*d)["time"].get<double>(), (*d)["mission"]["missionNumber"].get<int>(),
                (*d)["bot"]["battlesWon"].get<int>() + (*d)["bot"]["battlesLost"].get<int>(), mib(*d),
                (*d)["memory"]["residentBytes"].get<double>() / (1024.0 * 1024.0));
  ASSERT_TRUE(hourly.count(1) && hourly.count(6)) << "a look in a battle after the first and the sixth hour";
  const double first = mib(*hourly[1]), sixth = mib(*hourly[6]);
  std::printf("heap after 6 h: %.2f MiB, after 1 h: %.2f MiB (%+.1f %%)\n", sixth, first, 100.0 * (sixth / first - 1.0));
  EXPECT_LE(sixth, first * 1.05) << "the heap grew by more than 5 % after the first hour";

  std::map<std::string, std::vector<double>> heap; // MiB, by scene and mission, after the first battle
  for (const json& d : run.dumps) {
    if (d["bot"]["battlesWon"].get<int>() + d["bot"]["battlesLost"].get<int>() == 0) continue;
    const std::string key = d["scene"].get<std::string>() + " mission " + d["mission"]["missionNumber"].dump();
    heap[key].push_back(mib(d));
  }
  const json& last = run.dumps.back();
  std::printf("after %.0f s: %d battles won, %d lost\n", last["time"].get<double>(), last["bot"]["battlesWon"].get<int>(),
              last["bot"]["battlesLost"].get<int>());
  EXPECT_GE(last["bot"]["battlesWon"].get<int>() + last["bot"]["battlesLost"].get<int>(), 50) << "many battles";
  int compared = 0;
  for (const auto& [key, mb] : heap) {
    std::printf("%s: heap %.2f MiB first, %.2f MiB last, %.2f MiB most (%zu looks)\n", key.c_str(), mb.front(),
                mb.back(), *std::max_element(mb.begin(), mb.end()), mb.size());
    if (mb.size() < 3) continue;
    ++compared;
    EXPECT_LE(mb.back(), mb.front() * 1.03 + 0.5) << key << ": the heap grew";
  }
  EXPECT_GT(compared, 0);
}

} // namespace
