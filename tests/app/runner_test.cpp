// The ball-runner as a player meets it, headless with a fixed seed: from the menu into a run steered by tilt
// that ends on a deadly surface and stores the best score, then a retry that scores less and leaves it.
#include "GameProcess.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

TEST(RunnerGame, ASteeredRunStoresTheBestScoreAndALowerRetryLeavesIt) {
  TempDir dir;
  std::string script = "frames 2\ndump\nclick TapToPlay\nclick TapToPlay\nwait 1.2\ndump\n";
  // Sweep from wall to wall: the ball drops through whatever gaps it crosses until something deadly stops it.
  for (int i = 0; i < 16; ++i) script += std::string("tilt ") + (i % 2 ? "0.5" : "-0.5") + "\nwait 0.6\n";
  script += "tilt 0\nwait 12\ndump\nclick GameOver_Retry\nwait 1.2\ndump\nwait 12\ndump\n";
  const std::string store = (dir / "progress.db").string();
  RunResult run = RunGame({"--headless", "--scene", "Runner_Menu", "--store", store, "--seed", "9", "--script",
                           dir.Write("run.txt", script)});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 5u);
  const json& menu = run.dumps[0]["runner"];
  EXPECT_EQ(menu["scene"], "Runner_Menu");
  EXPECT_EQ(menu["bestScore"], 0);
  EXPECT_EQ(menu["isMute"], false);

  const json& started = run.dumps[1]["runner"];
  EXPECT_EQ(started["scene"], "Runner_Play");
  EXPECT_EQ(started["runCount"], 1) << "two taps load the play scene once";
  EXPECT_FALSE(started["ballPosition"].is_null());

  const json& over = run.dumps[2]["runner"];
  EXPECT_TRUE(over["isGameOver"]);
  EXPECT_TRUE(over["ballPosition"].is_null()) << "the ball is removed on a deadly touch";
  const int best = over["score"];
  EXPECT_GT(best, 0);
  EXPECT_EQ(over["bestScore"], best);
  EXPECT_EQ(run.dumps[2]["store"]["BestScore"], best);
  bool shown = false;
  for (const json& label : run.dumps[2]["ui"]["labels"])
    shown |= label["text"] == "BEST SCORE : " + std::to_string(best);
  EXPECT_TRUE(shown);

  const json& retried = run.dumps[3]["runner"];
  EXPECT_EQ(retried["runCount"], 2);
  EXPECT_FALSE(retried["isGameOver"]);
  EXPECT_EQ(retried["score"], 0);
  const json& second = run.dumps[4]["runner"];
  EXPECT_TRUE(second["isGameOver"]) << "the unsteered ball meets the spike ceiling";
  EXPECT_LT(second["score"], best);
  EXPECT_EQ(run.dumps[4]["store"]["BestScore"], best) << "a lower score leaves the best";

  // A new start of the program reads the stored best on the menu.
  RunResult again = RunGame({"--headless", "--scene", "Runner_Menu", "--store", store, "--script",
                             dir.Write("menu.txt", "frames 2\ndump\n")});
  ASSERT_EQ(again.status, 0) << again.err;
  bool menuShows = false;
  for (const json& label : again.dumps.at(0)["ui"]["labels"])
    menuShows |= label["text"] == "BEST SCORE : " + std::to_string(best);
  EXPECT_TRUE(menuShows);
}

TEST(RunnerGame, TheHouseAdvertShowsOnTheThirdGameOverWhenTheSettingsNameIt) {
  TempDir dir;
  const std::string settings = dir.Write("fenwold.conf", "ads.interstitial = house\n");
  std::string script = "frames 2\n";
  for (int run = 0; run < 3; ++run) script += "wait 10\ndump\nclick GameOver_Retry\nwait 1.2\n";
  RunResult run = RunGame({"--headless", "--scene", "Runner_Play", "--store", (dir / "p.db").string(), "--settings",
                           settings, "--script", dir.Write("ads.txt", script)});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 3u);
  EXPECT_EQ(run.dumps[0]["runner"]["advertShown"], 0);
  EXPECT_EQ(run.dumps[1]["runner"]["advertShown"], 0);
  EXPECT_EQ(run.dumps[2]["runner"]["advertShown"], 1);
  EXPECT_TRUE(run.dumps[2]["runner"]["isGameOver"]);

  RunResult bad = RunGame({"--headless", "--scene", "Runner_Play", "--settings",
                           dir.Write("bad.conf", "ads.interstitial = popups\n"), "--script", dir.Write("q.txt", "quit\n")});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("ads.interstitial"), std::string::npos) << bad.err;
}

} // namespace

namespace {

// The autopilot plays the ball-runner through its own inputs (TAP TO PLAY, the tilt, RETRY): a player who
// steers passes pieces run after run.
TEST(RunnerGame, TheAutopilotSteersThroughPiecesAndStartsTheNextRun) {
  TempDir dir;
  RunResult run = RunGame({"--headless", "--scene", "Runner_Menu", "--autoplay", "--store", (dir / "p.db").string(),
                           "--seed", "1", "--script", dir.Write("auto.txt", "wait 120\ndump\n")});
  ASSERT_EQ(run.status, 0) << run.err;
  const json& r = run.dumps.at(0)["runner"];
  EXPECT_EQ(r["scene"], "Runner_Play");
  EXPECT_GE(r["runCount"], 2);
  EXPECT_GE(r["bestScore"], 10);
  EXPECT_TRUE(run.dumps[0]["bot"]["phase"].get<std::string>().rfind("runner", 0) == 0);
}

} // namespace

namespace {

// Keyboard only: Space plays, Enter retries after a game over, Escape opens the quit panel and Escape again
// ends the program normally.
TEST(RunnerGame, TheKeyboardPlaysRetriesAndQuits) {
  TempDir dir;
  RunResult run = RunGame({"--headless", "--scene", "Runner_Menu", "--store", (dir / "p.db").string(), "--script",
                           dir.Write("keys.txt", "frames 2\nkey Space\nwait 1.5\ndump\nwait 8\ndump\nkey Enter\n"
                                                 "wait 1.2\ndump\nkey Escape\nframes 2\ndump\nkey Escape\nwait 1\n")});
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 4u);
  EXPECT_EQ(run.dumps[0]["runner"]["scene"], "Runner_Play");
  EXPECT_TRUE(run.dumps[1]["runner"]["isGameOver"]);
  EXPECT_EQ(run.dumps[2]["runner"]["runCount"], 2);
  EXPECT_FALSE(run.dumps[2]["runner"]["isGameOver"]);
  EXPECT_TRUE(run.dumps[3]["runner"]["isQuitGame"]);
  bool cancel = false;
  for (const json& b : run.dumps[3]["ui"]["buttons"]) cancel |= b.get<std::string>().ends_with("CancelQuitGame");
  EXPECT_TRUE(cancel);
}

} // namespace
