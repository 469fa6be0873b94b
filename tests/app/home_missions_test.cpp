// The way from the Home main menu into a battle, as a player walks it: the glide to the selection view, the
// ultimate character unlocked by a video and chosen, the mission list's looks, the fade and the scene change
// 0.8 s after it starts, and the way back from the battle's pause menu.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Plays scripts in a headless game and checks the dumps that come back, one for each dump command
// and in the same order. Tests read run.dumps by index, so a dump command added to a script shifts
// the indexes after it. Keys a run depends on are stored before it, in the same store file that
// Play opens. Widgets are found by the tail of their path, which has to start at a path segment:
// Buy matches ultimateCharacter/Buy but would not match QuickBuy.
bool EndsWith(const std::string& path, const std::string& tail) {
  return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
         (path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/');
}

bool HasButton(const json& dump, const std::string& tail) {
  for (const auto& p : dump["ui"]["buttons"])
    if (EndsWith(p.get<std::string>(), tail)) return true;
  return false;
}

// The text of the first shown label whose path ends with `tail`, or "(none)".
std::string LabelText(const json& dump, const std::string& tail) {
  for (const auto& l : dump["ui"]["labels"])
    if (EndsWith(l["path"].get<std::string>(), tail)) return l["text"].get<std::string>();
  return "(none)";
}

class HomeMissions : public ::testing::Test {
protected:
  std::string store() const { return (dir / "progress.db").string(); }
  RunResult Play(const std::string& script, const std::string& scene = "Test_HomeSelection") {
    return RunGame({"--headless", "--store", store(), "--seed", "3", "--scene", scene, "--script",
                    dir.Write("script.txt", script)});
  }
  // Stores an integer key before the run (a profile that has been played already keeps its flags).
  void Stored(const std::string& key, int value) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    RunResult r = RunGame({"store", "set", key, "int", std::to_string(value), "--store", store()});
    ASSERT_EQ(r.status, 0) << r.err;
  }
  TempDir dir;
};

// Frames for the camera to arrive at either view, with room to spare.
constexpr const char* kGlide = "frames 160\n";

// Five dumps: the menu, 5 frames after leaving it, the selection view after the glide, 5 frames
// after Back, and the menu again. The two 5-frame dumps catch the camera on its way, when neither
// view may show its buttons.
TEST_F(HomeMissions, TheCameraGlidesBetweenTheViewsAndEachViewAppearsOnArrival) {
  RunResult run = Play(std::string("frames 2\ndump\nclick MainMenu_Mission\nframes 5\ndump\n") + kGlide +
                       "dump\nclick SelectChar_Back\nframes 5\ndump\n" + kGlide + "dump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 5u);
  const json& menu = run.dumps[0];
  const json& leaving = run.dumps[1];
  const json& selection = run.dumps[2];
  const json& returning = run.dumps[3];
  const json& back = run.dumps[4];

  EXPECT_TRUE(HasButton(menu, "MainMenu_Mission"));
  EXPECT_FALSE(HasButton(menu, "SelectChar_Back"));
  EXPECT_FALSE(HasButton(leaving, "MainMenu_Mission")) << "the main menu goes at once";
  EXPECT_FALSE(HasButton(leaving, "SelectChar_Back")) << "the selection view waits for the camera";
  for (const char* b : {"SelectChar_Back", "NextSelectCharacter", "BackSelectCharacter", "SelectThisCharacter"})
    EXPECT_TRUE(HasButton(selection, b)) << b;
  EXPECT_FALSE(HasButton(selection, "ultimateCharacter/Buy")) << "the played character is shown, unlocked";
  EXPECT_EQ(LabelText(selection, "Description_1/Header/Name"), "异特龙");
  EXPECT_FALSE(HasButton(returning, "SelectChar_Back"));
  EXPECT_FALSE(HasButton(returning, "MainMenu_Mission"));
  EXPECT_TRUE(HasButton(back, "MainMenu_Mission"));
  EXPECT_FALSE(HasButton(back, "NextSelectCharacter"));
}

// The locked character is visited twice: the first visit goes back without choosing, the second
// buys and then chooses. NextSelectCharacter is clicked again after the return because the
// selection view is expected to open on the played character, not on the page last browsed.
TEST_F(HomeMissions, TheUltimateCharacterIsUnlockedByAVideoAndChosenWithDoubledFigures) {
  RunResult run = Play(std::string("frames 2\nclick MainMenu_Mission\n") + kGlide +
                       "click NextSelectCharacter\nframes 1\ndump\n"
                       "click SelectChar_Back\n" + kGlide + "dump\n"
                       "click MainMenu_Mission\n" + kGlide + "click NextSelectCharacter\nframes 1\n"
                       "click ultimateCharacter/Buy\nframes 1\ndump\n"
                       "click SelectThisCharacter\nframes 1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 4u);

  const json& locked = run.dumps[0];
  EXPECT_EQ(LabelText(locked, "Description_2/Header/Name"), "至尊山龙");
  EXPECT_EQ(LabelText(locked, "Description_1/Header/Name"), "(none)") << "one description at a time";
  EXPECT_TRUE(HasButton(locked, "ultimateCharacter/Buy"));
  EXPECT_FALSE(HasButton(locked, "SelectThisCharacter")) << "a locked character cannot be chosen";

  const json& backAtMenu = run.dumps[1];
  // Indexes count from 0, so the second character is index 1 while its unlock flag is stored under
  // Character_2.
  EXPECT_EQ(backAtMenu["player"]["nowCharacterIndex"], 0) << "browsing a locked character changes nothing";
  EXPECT_EQ(backAtMenu["result"]["resultHP"], 100.0);

  const json& unlocked = run.dumps[2];
  EXPECT_EQ(unlocked["store"]["StaticStatus_Player.Character_2"], 1);
  EXPECT_TRUE(HasButton(unlocked, "SelectThisCharacter"));
  EXPECT_FALSE(HasButton(unlocked, "ultimateCharacter/Buy"));
  EXPECT_EQ(unlocked["player"]["nowCharacterIndex"], 0) << "unlocking does not choose";

  const json& chosen = run.dumps[3];
  EXPECT_EQ(chosen["store"]["NowPlayer.NowCharacterIndex"], 1);
  EXPECT_EQ(chosen["player"]["name"], "至尊山龙");
  // Double the first character's figures: 100 health becomes 200, and 20 attack and 20 energy
  // become 40 each.
  EXPECT_EQ(chosen["result"]["resultHP"], 200.0);
  EXPECT_EQ(chosen["result"]["resultAttack"], 40.0);
  EXPECT_EQ(chosen["result"]["resultEnergy"], 40.0);
  EXPECT_EQ(chosen["result"]["AbilityHP_nextAbility"], 10.0);
  EXPECT_TRUE(HasButton(chosen, "CloseMission")) << "choosing opens the mission list";
}

TEST_F(HomeMissions, TheMissionListShowsLockedClearedAndOpenLooks) {
  struct Case {
    const char* name;
    std::vector<int> cleared;
    // One more than the highest cleared number: {1, 2} gives 3 and {5} alone gives 6, so uncleared
    // missions below a cleared one stay open.
    int highestOpen;
  };
  const Case cases[] = {
      {"fresh profile", {}, 1},
      {"missions 1 and 2 cleared", {1, 2}, 3},
      {"only mission 5 cleared (an edited store)", {5}, 6},
      {"mission 11 cleared", {11}, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Flags from the case before would otherwise stay set; removing a file that does not exist yet
    // is no error.
    std::filesystem::remove(store());
    // A first Home start writes 0 to the isCleared flags, so the profile is marked as already
    // played before they are set.
    Stored("checkFirstPlayGame", 1);
    for (int n : c.cleared) Stored("StaticStatus_Mission" + std::to_string(n) + ".isCleared", 1);
    RunResult run = Play(std::string("frames 2\nclick MainMenu_Mission\n") + kGlide +
                         "click SelectThisCharacter\nframes 1\ndump\nclick CloseMission\nframes 1\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    const json& list = run.dumps[0];
    EXPECT_EQ(list["mission"]["nowUnlockMission"], c.highestOpen);
    for (int n = 1; n <= 12; ++n) {
      const std::string entry = "Mission_" + std::to_string(n);
      const bool isCleared = std::find(c.cleared.begin(), c.cleared.end(), n) != c.cleared.end();
      // With only mission 5 cleared, 7 to 12 are locked, 6 is open, 5 is open with the clear text,
      // and 1 to 4 are open without it.
      const bool isLocked = n > c.highestOpen;
      EXPECT_EQ(HasButton(list, entry + "/select_button"), !isLocked) << entry;
      EXPECT_EQ(HasButton(list, entry + "/lock_button"), isLocked) << entry;
      EXPECT_EQ(LabelText(list, entry + "/lock_text/Text") != "(none)", isLocked) << entry;
      EXPECT_EQ(LabelText(list, entry + "/clear_text/Text") != "(none)", isCleared && !isLocked) << entry;
    }
    const json& closed = run.dumps[1];
    EXPECT_FALSE(HasButton(closed, "Mission_1/select_button"));
    EXPECT_TRUE(HasButton(closed, "SelectThisCharacter")) << "closing returns to the selection view";
  }
}

TEST_F(HomeMissions, PickingAMissionFadesAndChangesSceneOnlyAfterPointEightSeconds) {
  Stored("checkFirstPlayGame", 1);
  Stored("StaticStatus_Mission1.isCleared", 1);
  Stored("StaticStatus_Mission2.isCleared", 1);
  std::string script = std::string("frames 2\nclick MainMenu_Mission\n") + kGlide +
                       "click SelectThisCharacter\nframes 1\ndump\nclick Mission_3/select_button\n";
  // At 1/80 s a frame 0.8 s takes 64 frames, so 75 leave room for the change and for the dump two
  // frames after it.
  for (int i = 0; i < 75; ++i) script += "frames 1\ndump\n";
  RunResult run = Play(script);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.dumps.size(), 2u);
  // No frame is asked for between this dump and the click, so its time is the time of the press.
  const double pressed = run.dumps[0]["time"].get<double>();

  const json& first = run.dumps[1];
  EXPECT_EQ(first["mission"]["missionNumber"], 3) << "the mission is loaded before the fade";
  EXPECT_EQ(first["mission"]["sceneName"], "Fenwold_Play_1");
  EXPECT_EQ(first["mission"]["maxEnemyNumber"], 0);
  EXPECT_EQ(first["mission"]["isCleared"], false);

  // 0 means no change was seen; it cannot be a real hit because the search starts at dump 1.
  size_t changed = 0;
  for (size_t i = 1; i < run.dumps.size(); ++i) {
    const double since = run.dumps[i]["time"].get<double>() - pressed;
    if (run.dumps[i]["scene"] == "Fenwold_Play_1") {
      changed = i;
      break;
    }
    EXPECT_EQ(run.dumps[i]["scene"], "Test_HomeSelection");
    // Each dump still at Home has to be earlier than 0.8 s; the 1e-6 absorbs floating-point
    // rounding.
    EXPECT_LT(since, 0.8 + 1e-6) << "still Home " << since << " s after the press";
  }
  ASSERT_NE(changed, 0u) << "the battle scene never loaded";
  const double at = run.dumps[changed]["time"].get<double>() - pressed;
  EXPECT_GE(at, 0.8 - 1e-6) << "not before 0.8 s";
  // The accepted window is 0.8 to 0.8125 s, one frame of 1/80 s wide.
  EXPECT_LT(at, 0.8 + 1.0 / 80 + 1e-6) << "in the frame that reaches 0.8 s";
  ASSERT_LT(changed + 2, run.dumps.size());
  EXPECT_EQ(LabelText(run.dumps[changed + 2], "ShowName_text"), "异特龙") << "the battle screen shows the character";
}

// Starts in the battle scene itself. The dumps are taken in the pause menu, 40 frames after
// Home_Button while the battle is still loaded, and 80 frames after it.
TEST_F(HomeMissions, EscapeOpensTheBattlesPauseMenuWhoseHomeButtonReturnsThroughTheFade) {
  // The mission's detail panel comes first (0.6 s in) and is closed as a player would.
  RunResult run = Play("frames 60\nclick MissionDetail/CloseButton\nframes 5\nkey Escape\nframes 2\ndump\n"
                       "click Home_Button\nframes 40\ndump\nframes 40\ndump\n",
                       "Fenwold_Play_1");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 3u);
  EXPECT_EQ(run.dumps[0]["timeScale"], 0.0) << "the menu stops game time";
  EXPECT_TRUE(HasButton(run.dumps[0], "MenuWindow/Panel/Home_Button"));
  EXPECT_EQ(run.dumps[1]["scene"], "Fenwold_Play_1") << "the fade runs first";
  EXPECT_EQ(run.dumps[2]["scene"], "Fenwold_Home");
  // Game time was stopped by the menu, so the way out has to set it running again for Home.
  EXPECT_EQ(run.dumps[2]["timeScale"], 1.0);
  // Nothing is stored before this run, so a 1 here must have been written during it.
  EXPECT_EQ(run.dumps[2]["store"]["checkFirstPlayGame"], 1) << "the Home start ran";
}

} // namespace
