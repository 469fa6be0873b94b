// A disk that fills during play: the store's writes start failing while the player upgrades. The run goes
// on, standard error says what is wrong and what to do, and a notice over every scene tells the player that
// progress is not being saved. The disk is filled by a file-size limit on the game's process, which stops
// writes past it as a full disk does (and works without privileges).
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <string>
#include <sys/resource.h>

namespace {

using nlohmann::json;

constexpr const char* kNotice = "SaveFailedNotice/Strip/Text";

bool ShowsNotice(const json& dump) {
  for (const json& label : dump["ui"]["labels"])
    if (label["path"] == kNotice)
      return label["text"] == "进度无法保存 · Progress is not being saved\nthe disk is full or cannot be written";
  return false;
}

// Runs the game with every file it writes limited to `bytes` (the limit and an ignored SIGXFSZ are inherited).
RunResult RunWithFileSizeLimit(const std::vector<std::string>& args, rlim_t bytes) {
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limited = saved;
  limited.rlim_cur = bytes;
  auto previous = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &limited);
  RunResult run = RunGame(args);
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  return run;
}

TEST(SaveFailedNotice, AFullDiskIsReportedAndShownOverEveryScene) {
  TempDir dir;
  const std::string store = (dir / "progress.db").string();
  for (const auto& set : std::vector<std::vector<std::string>>{
           {"checkFirstPlayGame", "int", "1"}, {"NowPlayer.nowLevel", "int", "30"}, {"nowGold", "float", "1000000"}}) {
    RunResult r = RunGame({"store", "set", set[0], set[1], set[2], "--store", store});
    ASSERT_EQ(r.status, 0) << r.err;
  }
  std::string script = "frames 2\nclick MainMenu_Upgrade\nframes 2\ndump\n";
  for (int round = 0; round < 29; ++round)
    script += "click HP/Upgrade_button\nclick Attack/Upgrade_button\nclick Energy/Upgrade_button\nframes 1\n";
  script += "dump\nclick mainMenu_Upgrade/Window/MainMenu_Close\nframes 2\nclick MainMenu_Mission\nframes 160\nclick SelectThisCharacter\n"
            "frames 1\nclick Mission_1/select_button\nframes 70\ndump\n";

  RunResult run = RunWithFileSizeLimit({"--headless", "--store", store, "--seed", "4", "--script",
                                        dir.Write("script.txt", script)},
                                       100 * 1024);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 3u) << run.err;
  EXPECT_FALSE(ShowsNotice(run.dumps[0])) << "nothing has failed yet";
  EXPECT_TRUE(ShowsNotice(run.dumps[1]));
  EXPECT_EQ(run.dumps[1]["abilities"]["HP"]["level"], 30) << "the run goes on with what it could not save";
  EXPECT_EQ(run.dumps[2]["scene"], "Fenwold_Play_1");
  EXPECT_TRUE(ShowsNotice(run.dumps[2])) << "the notice stays over the next scene";
  EXPECT_NE(run.err.find("fenwold: store: cannot save"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("space"), std::string::npos) << "what to do: " << run.err;
}

} // namespace
