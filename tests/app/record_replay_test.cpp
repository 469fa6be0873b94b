// A session played through the window's own input events is recorded as a script, and the recording replays
// headless to the same state; a recording the game can no longer follow stops at its line.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

nlohmann::json Comparable(nlohmann::json dump) {
  for (const char* field : {"time", "realTime", "memory", "graphics"}) dump.erase(field);
  return dump;
}

nlohmann::json RecordedFinal(const std::string& recording) {
  std::istringstream in(recording);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("# final ", 0) == 0) return nlohmann::json::parse(line.substr(8));
  return nullptr;
}

// A player's session on the Home screen and in the first mission, as raw mouse and key events: an upgrade,
// the mission, the stick dragged, a bite by key, the pause menu by key, back Home.
constexpr const char* kPlayerSession = R"(frames 5
press MainMenu_Upgrade
frames 10
press allAbilityGroup/HP/Upgrade_button
frames 5
press mainMenu_Upgrade/Window/MainMenu_Close
frames 10
press MainMenu_Mission
frames 160
press SelectThisCharacter
frames 3
press Mission_1/select_button
wait 3
press MissionDetail/CloseButton
frames 10
drag Joystick 0.3 0.8
frames 40
release
frames 2
keydown J
frames 3
keyup J
frames 30
keydown Escape
frames 1
keyup Escape
frames 10
press Home_Button
wait 2.5
frames 10
)";

class RecordReplay : public ::testing::Test {
protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "recording a played session needs a display (make test starts Xvfb)";
    // A player who has played before, with gold for the upgrade, so the recording changes what is stored.
    for (const auto& [key, kind, value] :
         {std::tuple{"checkFirstPlayGame", "int", "1"}, {"NowPlayer.nowLevel", "int", "10"},
          {"StaticStatus_Player.Ability_HP", "int", "1"}, {"StaticStatuc_Player.Ability_Attack", "int", "1"},
          {"StaticStatus_Player.Ability_Energy", "int", "1"}, {"nowGold", "float", "5000"}}) {
      RunResult set = RunGame({"store", "set", key, kind, value, "--store", store()});
      ASSERT_EQ(set.status, 0) << set.err;
    }
  }
  std::string store() const { return (dir / "progress.db").string(); }
  std::string recording() const { return (dir / "session.txt").string(); }
  RunResult Record() {
    const std::string driver = dir.Write("driver.txt", kPlayerSession);
    return RunGame({"--store", store(), "--window", "1280x720", "--record", recording(), "--script", driver});
  }
  TempDir dir;
};

TEST_F(RecordReplay, APlayedSessionReplaysHeadlessToTheSameState) {
  RunResult recorded = Record();
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  const std::string text = ReadFile(recording());
  // The window's events became the harness's own commands, each after the frames that passed before it.
  for (const char* line : {"\nsession\n", "\nclick HomeCanvas/mainMenu/MainMenu_Upgrade\n",
                           "/allAbilityGroup/HP/Upgrade_button\n", "/Mission_1/select_button\n", "\nkey J\n",
                           "\nkey Escape\n", "/Home_Button\n", "\ndump\n"})
    EXPECT_NE(text.find(line), std::string::npos) << "missing " << line << " in\n" << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("\nstick 0\\.[0-9]+ 0\\.[0-9]+\n"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("\nstore nowGold float 5000\n"))) << text;
  for (const char* driverVerb : {"press ", "drag ", "keydown ", "release"})
    EXPECT_EQ(text.find(std::string("\n") + driverVerb), std::string::npos) << driverVerb;

  const nlohmann::json final = RecordedFinal(text);
  ASSERT_TRUE(final.is_object());
  EXPECT_EQ(final["scene"], "Fenwold_Home") << "the session went back Home";
  EXPECT_EQ(final["abilities"]["HP"]["level"], 2) << "the upgrade was recorded";

  // The replay runs on a temporary store of its own: the recorded profile stays as the recording left it.
  const std::string before = ReadFile(store());
  RunResult replay = RunGame({"--replay", recording(), "--headless"});
  ASSERT_EQ(replay.status, 0) << replay.err;
  ASSERT_FALSE(replay.dumps.empty());
  EXPECT_EQ(Comparable(replay.dumps.back()), Comparable(final));
  EXPECT_EQ(ReadFile(store()), before);
}

TEST_F(RecordReplay, ARecordingTheGameCannotFollowStopsAtItsLine) {
  ASSERT_EQ(Record().status, 0);
  std::string text = ReadFile(recording());

  struct Case {
    const char* what;
    std::string from, to, message;
  } cases[] = {
      {"a button that no longer exists", "/MainMenu_Close\n", "/MainMenu_Gone\n", "no active, interactable button"},
      {"a different outcome", "\"nowLevel\":", "\"nowLevel\":7", "differs from the recording"},
  };
  for (const Case& c : cases) {
    std::string changed = text;
    const size_t at = changed.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.what;
    changed.replace(at, c.from.size(), c.to);
    if (c.to.back() != '\n') changed.replace(at + c.to.size(), changed.find_first_of(",}", at + c.to.size()) - at - c.to.size(), "");
    const std::string path = dir.Write("changed.txt", changed);
    RunResult replay = RunGame({"--replay", path, "--headless"});
    EXPECT_EQ(replay.status, 3) << c.what << "\n" << replay.err;
    EXPECT_TRUE(std::regex_search(replay.err, std::regex("changed\\.txt:[0-9]+: "))) << c.what << ": " << replay.err;
    EXPECT_NE(replay.err.find(c.message), std::string::npos) << c.what << ": " << replay.err;
  }
}

// The two small games, played the same way: the pet game's buttons and keys across its two scenes, and the
// ball-runner steered by the arrow keys (a tilt that ramps while held) until it falls.
struct SmallGameSession {
  const char* game;
  std::vector<std::tuple<const char*, const char*, const char*>> store;
  const char* driver;
  std::vector<const char*> recorded;
};

class RecordReplaySmallGame : public ::testing::TestWithParam<SmallGameSession> {};

TEST_P(RecordReplaySmallGame, APlayedSessionReplaysHeadlessToTheSameState) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "recording a played session needs a display (make test starts Xvfb)";
  const SmallGameSession& session = GetParam();
  TempDir dir;
  const std::string store = (dir / "progress.db").string(), recording = (dir / "session.txt").string();
  for (const auto& [key, kind, value] : session.store)
    ASSERT_EQ(RunGame({"store", "set", key, kind, value, "--store", store}).status, 0);
  RunResult recorded = RunGame({"--game", session.game, "--store", store, "--window", "1280x720", "--record", recording,
                                "--script", dir.Write("driver.txt", session.driver)});
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  const std::string text = ReadFile(recording);
  EXPECT_NE(text.find(std::string("\ngame ") + session.game + "\n"), std::string::npos) << text;
  for (const char* line : session.recorded) EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;

  RunResult replay = RunGame({"--replay", recording, "--headless"});
  ASSERT_EQ(replay.status, 0) << replay.err;
  ASSERT_FALSE(replay.dumps.empty());
  EXPECT_EQ(Comparable(replay.dumps.back()), Comparable(RecordedFinal(text)));
}

INSTANTIATE_TEST_SUITE_P(
    Games, RecordReplaySmallGame,
    ::testing::Values(
        SmallGameSession{"pet",
                         {{"TotalDNA", "int", "100"}},
                         "frames 30\npress CloseDescriptionEvol\nframes 10\nkeydown F\nframes 2\nkeyup F\nframes 5\n"
                         "press Feed\nframes 120\npress ShowDiary\nframes 30\nkeydown Right\nframes 1\nkeyup Right\n"
                         "frames 20\npress CloseDiary\nframes 20\npress Hunt\nwait 2\nframes 200\npress Home\nwait 2\n"
                         "frames 30\n",
                         {"\nclick Canvas/Feed\n", "\nkey F\n", "\nkey Right\n", "\nclick Canvas/Hunt\n", "\nclick Canvas/Home\n"}},
        SmallGameSession{"runner",
                         {},
                         "frames 40\nkeydown Space\nframes 1\nkeyup Space\nwait 1.5\nkeydown Left\nframes 40\nkeyup Left\n"
                         "keydown Right\nframes 60\nkeyup Right\nframes 300\n",
                         {"\nkey Space\n", "\nkey Left\n", "\ntilt -"}}),
    [](const ::testing::TestParamInfo<SmallGameSession>& info) { return std::string(info.param.game); });

TEST(Replay, RefusesAScriptThatIsNotARecording) {
  TempDir dir;
  RunResult run = RunGame({"--replay", dir.Write("plain.txt", "frames 1\ndump\n"), "--headless"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("not a recorded session"), std::string::npos) << run.err;
}

} // namespace
