// Speed work must not change what the game does: two minutes of autoplay from a fresh profile with seed 11
// (the Home screen, then the first mission's battle: physics, the crowd, opponents, the player) give, dump for
// dump, the states recorded from the build before that work (tests/app/fixtures/mission_seed11_dumps.jsonl,
// made with the same script: `wait 15` and `dump`, eight times, `--headless --seed 11 --autoplay`).
// Compared are the game's own sections; the clock, the memory figures and settings of the machine are not.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

const char* const kSections[] = {"scene", "frame", "timeScale", "battle", "player", "abilities",
                                 "result", "mission", "game", "bot", "store"};

json Comparable(const json& dump) {
  json kept = json::object();
  for (const char* s : kSections)
    if (dump.contains(s)) kept[s] = dump[s];
  if (kept.contains("store")) {
    kept["store"].erase("firstTimePlay"); // the wall clock at the first start
    kept["store"].erase("lang");          // the machine's language choice
    kept["store"].erase("music");         // the machine's sound switch
  }
  return kept;
}

TEST(SamePlay, SeedAndScriptGiveTheRecordedDumps) {
  std::vector<json> recorded;
  std::ifstream fixture(std::string(FENWOLD_SOURCE_DIR) + "/tests/app/fixtures/mission_seed11_dumps.jsonl");
  for (std::string line; std::getline(fixture, line);)
    if (!line.empty()) recorded.push_back(json::parse(line));
  ASSERT_EQ(recorded.size(), 8u) << "the fixture is readable";

  TempDir dir;
  std::string script;
  for (int i = 0; i < 8; ++i) script += "wait 15\ndump\n";
  RunResult run = RunGame({"--headless", "--seed", "11", "--autoplay", "--store", (dir / "progress.db").string(),
                           "--script", dir.Write("script.txt", script)});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), recorded.size());
  EXPECT_EQ(recorded.back()["scene"], "Fenwold_Play_1") << "the run reaches the battle";
  for (size_t i = 0; i < recorded.size(); ++i) {
    const json now = Comparable(run.dumps[i]), then = Comparable(recorded[i]);
    for (const char* s : kSections)
      EXPECT_EQ(now.value(s, json()), then.value(s, json())) << "dump " << i << ", section " << s;
  }
}

} // namespace
