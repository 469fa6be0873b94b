// Generated assets cached on disk change nothing a run does: the same seed and script give the same states
// with the cache empty, full and damaged.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

nlohmann::json Comparable(nlohmann::json dump) {
  for (const char* machine : {"time", "realTime", "memory"}) dump.erase(machine);
  dump["store"].erase("firstTimePlay"); // the wall clock at the first start
  return dump;
}

TEST(AssetCache, EmptyFullAndDamagedCachesGiveTheSameRun) {
  TempDir dir;
  ::setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
  ::setenv("FENWOLD_AUDIO", "offline", 1); // have the sounds made, as a run with a sound device does
  const std::string script = dir.Write("script.txt",
      "frames 2\nclick MainMenu_Upgrade\nframes 30\nclick HP/Upgrade_button\nframes 5\nclick MainMenu_Close\n"
      "frames 60\ndump\nclick MainMenu_Mission\nframes 160\ndump\n");
  auto run = [&](const char* what) {
    std::filesystem::remove(dir / "progress.db");
    RunResult r = RunGame({"--headless", "--seed", "11", "--store", (dir / "progress.db").string(), "--script", script});
    EXPECT_EQ(r.status, 0) << what << ": " << r.err;
    std::vector<nlohmann::json> states;
    for (const auto& d : r.dumps) states.push_back(Comparable(d));
    return states;
  };
  const auto empty = run("empty");
  ASSERT_EQ(empty.size(), 2u);
  const std::filesystem::path sounds = dir / "cache/fenwold/sounds";
  ASSERT_TRUE(std::filesystem::exists(sounds)) << "the run filled the cache";
  EXPECT_EQ(run("full"), empty);

  for (const auto& entry : std::filesystem::directory_iterator(sounds)) {
    std::fstream f(entry.path(), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(40);
    f.write("garbage!", 8);
  }
  EXPECT_EQ(run("damaged"), empty);
  ::unsetenv("FENWOLD_AUDIO");
  ::unsetenv("XDG_CACHE_HOME");
}

} // namespace
