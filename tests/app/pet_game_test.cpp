// The pet game as the program runs it: the scripted play from a new store to form 3, the scene changes
// through the fade with the music carried across, and the advert setting.
#include "GameProcess.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// Runs the pet scenes headless on a store of their own and checks the dumped pet state after
// scripted clicks. Play adds a test's extra options to a fixed command line and, unlike the Home
// tests' helper, takes the path of a script rather than its text, so short scripts go through
// dir.Write first. Waits in the scripts matter, because a scene change completes only after its
// fade.
class PetGame : public ::testing::Test {
protected:
  RunResult Play(const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless", "--store", (dir / "pet.db").string(), "--seed", "7",
                                  "--scene",    "Mutaria_Home", "--script", script};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunGame(args);
  }
  TempDir dir;
};

TEST_F(PetGame, TheScriptedPlayReachesFormThreeThroughButtonsAndTapsOnly) {
  RunResult r = Play(std::string(FENWOLD_SOURCE_DIR) + "/tools/pet_to_form3.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  // back() on an empty list is undefined, so a run without dumps has to stop here.
  ASSERT_FALSE(r.dumps.empty());
  const json& last = r.dumps.back();
  EXPECT_EQ(last["pet"]["scene"], "Mutaria_Home");
  EXPECT_EQ(last["pet"]["nowMonster"], 3);
  EXPECT_EQ(last["store"]["NowAlien"], 3);
  EXPECT_EQ(last["store"]["NowFarnLevel"], 2) << "the farm was upgraded on the way";
  EXPECT_EQ(last["pet"]["petSprite"], "pet_form_3");
  EXPECT_EQ(last["pet"]["music"]["starts"], 1) << "the music carried across every scene change";
}

// Half a second after the Hunt click the old scene is still current, and after a full second the
// new one is. Returning creates the home a second time, hence homeCount 2, and the story is not
// shown again.
TEST_F(PetGame, HuntAndHomeChangeSceneThroughTheFade) {
  RunResult r = Play(dir.Write("s.txt",
                               "frames 5\nclick CloseDescriptionEvol\nclick Hunt\nwait 0.5\ndump\nwait 0.5\ndump\n"
                               "click Home\nwait 1\ndump\n"));
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 3u);
  EXPECT_EQ(r.dumps[0]["scene"], "Mutaria_Home") << "still fading out";
  EXPECT_EQ(r.dumps[1]["scene"], "Mutaria_Food");
  EXPECT_EQ(r.dumps[1]["pet"]["farmLevel"], 0);
  EXPECT_EQ(r.dumps[1]["pet"]["upgradeButtonGrey"], true);
  EXPECT_EQ(r.dumps[2]["scene"], "Mutaria_Home");
  EXPECT_EQ(r.dumps[2]["pet"]["homeCount"], 2);
  EXPECT_EQ(r.dumps[2]["pet"]["storyShown"], false);
}

TEST_F(PetGame, TheHouseAdvertIsASettingAndABadValueIsNamed) {
  const std::string house = dir.Write("house.conf", "ads.interstitial = house\n");
  // The third home creation offers the advert on the hunt button.
  std::string script = "frames 5\nclick CloseDescriptionEvol\n";
  // The start creates the home once and these two round trips make it three, so the next Hunt
  // click is the one that brings the advert.
  for (int i = 0; i < 2; ++i) script += "click Hunt\nwait 1\nclick Home\nwait 1\n";
  script += "click Hunt\nwait 1\ndump\nclick CloseAdvert\nframes 2\ndump\n";
  RunResult r = Play(dir.Write("s.txt", script), {"--settings", house});
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 2u);
  EXPECT_EQ(r.dumps[0]["scene"], "Mutaria_Food");
  EXPECT_EQ(r.dumps[0]["pet"]["advertShown"], true);
  EXPECT_EQ(r.dumps[0]["pet"]["advertsShown"], 1);
  EXPECT_EQ(r.dumps[1]["pet"]["advertShown"], false);

  // The script only quits, because the bad setting must end the start with status 2.
  RunResult bad = Play(dir.Write("q.txt", "quit\n"), {"--settings", dir.Write("bad.conf", "ads.interstitial = popup\n")});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("ads.interstitial"), std::string::npos) << bad.err;
}

} // namespace
