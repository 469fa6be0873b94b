// The Home start-up as a player meets it: first profile, restarts, stored progress, damaged stores, the
// developer key, and the harness's errors.
#include "GameProcess.h"

#include "platform/os/LocalDateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

using nlohmann::json;

// Starts the built program in separate processes on a store file and judges it by exit status,
// error output and the JSON state it dumps. Play runs a script and Tool runs the program's store
// command, both on the same progress.db, so a test can prepare keys with Tool, start the game with
// Play, and see what one run left for the next. GoogleTest builds a new fixture per test, so tests
// share no store; a test that loops over cases in one directory clears the old store itself.
class HomeStart : public ::testing::Test {
protected:
  std::string store() const { return (dir / "progress.db").string(); }
  // Runs a script (lines joined) against the test's store.
  RunResult Play(const std::string& script, const std::vector<std::string>& extra = {}) {
    return PlayScript(dir, 7, script, extra);
  }
  // Wraps the caller's words into a full command line: {"get", "nowGold"} becomes store get
  // nowGold --store <path>. The vector is taken by value, so these edits leave the caller's list
  // alone.
  RunResult Tool(std::vector<std::string> args) {
    args.insert(args.begin(), "store");
    args.push_back("--store");
    args.push_back(store());
    return RunGame(args);
  }
  TempDir dir;
};

TEST_F(HomeStart, FirstStartWritesANewProfileAndASecondKeepsIt) {
  // The second of slack on both sides, with the floor below, allows for a stored time without
  // fractions. A start at 12:00:05.7 may be stored as 12:00:05, which still passes against
  // 12:00:04.7 floored to 12:00:04.
  const auto before = fw::Now() - std::chrono::seconds(1);
  RunResult first = Play("frames 2\ndump\n");
  const auto after = fw::Now() + std::chrono::seconds(1);
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(first.dumps.size(), 1u);
  const json& d = first.dumps[0];
  EXPECT_EQ(d["scene"], "Fenwold_Home");
  const json& s = d["store"];
  EXPECT_EQ(s["checkFirstPlayGame"], 1);
  EXPECT_EQ(s["isLoadData"], 1);
  EXPECT_EQ(s["Gem"], 0.0);
  EXPECT_EQ(s["NowPlayer.nowLevel"], 1);
  EXPECT_EQ(s["NowPlayer.nowExp"], 0.0);
  EXPECT_EQ(s["NowPlayer.NowCharacterIndex"], 0);
  EXPECT_EQ(s["StaticStatus_Player.Ability_HP"], 1);
  // This key begins StaticStatuc_, unlike its neighbours. Keys are matched letter by letter, so
  // the spelling has to stay the same wherever the attack level is stored or read.
  EXPECT_EQ(s["StaticStatuc_Player.Ability_Attack"], 1);
  EXPECT_EQ(s["StaticStatus_Player.Ability_Energy"], 1);
  EXPECT_EQ(s["StaticStatus_Player.Character_2"], 0);
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(s["StaticStatus_Mission" + std::to_string(n) + ".isCleared"], 0) << n;
  // Asked through contains() because operator[] on a const json requires the key to exist.
  EXPECT_FALSE(s.contains("nowGold")) << "gold is not written on a first start";
  EXPECT_EQ(s["lang"], "zh") << "the notice scene stores the start language";
  auto started = fw::ParseLocalDateTime(s["firstTimePlay"].get<std::string>());
  ASSERT_TRUE(started.has_value()) << s["firstTimePlay"];
  EXPECT_GE(*started, std::chrono::floor<std::chrono::seconds>(before));
  EXPECT_LE(*started, after);

  EXPECT_EQ(d["player"]["nowLevel"], 1);
  EXPECT_EQ(d["player"]["maxExp"], 30.0);
  EXPECT_EQ(d["player"]["name"], "异特龙");
  EXPECT_EQ(d["result"]["resultHP"], 100.0);
  EXPECT_EQ(d["result"]["resultAttack"], 20.0);
  EXPECT_EQ(d["result"]["resultEnergy"], 20.0);
  EXPECT_EQ(d["abilities"]["HP"]["costUpgrade"], 60.0);
  EXPECT_EQ(d["home"]["showGold_text"], "0");
  EXPECT_EQ(d["home"]["showGem_text"], "0");

  // The whole store is compared, firstTimePlay included, so a restart that rewrote even the start
  // time would fail. s refers into first.dumps, so first has to outlive this check.
  RunResult second = Play("frames 2\ndump\n");
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.dumps.at(0)["store"], s) << "a second start keeps every stored value";
}

// Writes a profile key by key, starts the game once, and compares what the start worked out with
// the table. The level is checked in the store as well as in the player, so a level gained at
// start must also be written back.
TEST_F(HomeStart, StoredProgressIsRecomputedAtStart) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> sets;
    int level;
    // An hp of 0 marks a case without expected results; the loop then checks the stored and shown
    // gold instead.
    double exp, hp, attack, energy;
  };
  // In the second case level 1 needs 30 experience, as the first-start test shows: 100 - 30 leaves
  // 70 at level 2. Ending at level 3 with 36 means that level 2 took 34.
  const Case cases[] = {
      {"level 10, abilities 5",
       {{"checkFirstPlayGame", "int", "1"},
        {"NowPlayer.nowLevel", "int", "10"},
        {"StaticStatus_Player.Ability_HP", "int", "5"},
        {"StaticStatuc_Player.Ability_Attack", "int", "5"},
        {"StaticStatus_Player.Ability_Energy", "int", "5"}},
       10, 0, 214, 61, 36},
      {"level 1 with 100 experience levels up twice",
       {{"checkFirstPlayGame", "int", "1"}, {"NowPlayer.nowExp", "float", "100"}},
       3, 36, 110, 26, 22},
      {"any non-zero first-play mark keeps the profile",
       {{"checkFirstPlayGame", "int", "7"}, {"NowPlayer.nowLevel", "int", "20"}, {"nowGold", "float", "500"}},
       20, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Keys from the previous case must not linger. The second case sets no level, so it would
    // otherwise begin at the first case's level 10 instead of level 1. Removing a file that does
    // not exist is no error, which covers the first round.
    std::filesystem::remove(store());
    for (const auto& set : c.sets) {
      RunResult r = Tool({"set", set[0], set[1], set[2]});
      ASSERT_EQ(r.status, 0) << r.err;
    }
    RunResult run = Play("frames 1\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const json& d = run.dumps.at(0);
    EXPECT_EQ(d["player"]["nowLevel"], c.level);
    EXPECT_EQ(d["store"]["NowPlayer.nowLevel"], c.level);
    EXPECT_EQ(d["player"]["nowExp"], c.exp);
    if (c.hp > 0) {
      EXPECT_EQ(d["result"]["resultHP"], c.hp);
      EXPECT_EQ(d["result"]["resultAttack"], c.attack);
      EXPECT_EQ(d["result"]["resultEnergy"], c.energy);
    } else {
      EXPECT_EQ(d["store"]["nowGold"], 500.0);
      EXPECT_EQ(d["home"]["showGold_text"], "500");
    }
  }
}

TEST_F(HomeStart, DamagedStoreIsMovedAsideAndANewProfileStarts) {
  // The space after \x03 ends the escape; without it the b of "but" would be read as another hex
  // digit.
  const std::string garbage = "this is not a store\x01\x02\x03 but the player's bytes";
  // The explicit length 16 keeps the terminating zero of SQLite's file signature, which a plain
  // C-string constructor would drop. With the 100 filler bytes the file is 116 bytes long: it
  // begins like a database but does not continue as one.
  const std::string truncatedHeader = std::string("SQLite format 3\0", 16) + std::string(100, '\x7f');
  for (const std::string& bytes : {garbage, truncatedHeader}) {
    // The whole directory goes, not just the store, because the file moved aside in the first
    // round would be counted again in the second.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the game starts.
    std::ofstream(store(), std::ios::binary) << bytes;
    RunResult run = Play("frames 1\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("moved"), std::string::npos) << run.err;
    EXPECT_EQ(run.dumps.at(0)["store"]["checkFirstPlayGame"], 1);
    int asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      // rfind at position 0 is a prefix test. It skips the script and other files, then the new
      // store and SQLite's -wal and -shm companions, so what remains is the damaged file under its
      // new name.
      if (name.rfind("progress.db", 0) != 0 || name == "progress.db" || name.find("-wal") != std::string::npos ||
          name.find("-shm") != std::string::npos)
        continue;
      ++asideFiles;
      std::ifstream in(entry.path(), std::ios::binary);
      std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(kept, bytes) << "the unreadable file keeps its bytes";
      EXPECT_NE(run.err.find(name), std::string::npos) << "the message says where it went";
    }
    EXPECT_EQ(asideFiles, 1);
  }
}

// The stored level 12 is what gives the last checks their meaning: level 1 on the next start can
// only come from a new profile. The dump is taken a frame after the key, so nothing may have been
// written back into the emptied store by then.
TEST_F(HomeStart, MKeyWipesTheStoreAndTheNextStartMakesANewProfile) {
  ASSERT_EQ(Tool({"set", "NowPlayer.nowLevel", "int", "12"}).status, 0);
  ASSERT_EQ(Tool({"set", "checkFirstPlayGame", "int", "1"}).status, 0);
  RunResult run = Play("frames 1\nkey M\nframes 1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.dumps.at(0)["store"].empty()) << run.dumps.at(0)["store"];
  EXPECT_NE(run.err.find("erased"), std::string::npos) << "the wipe is logged";
  RunResult next = Play("frames 1\ndump\n");
  EXPECT_EQ(next.dumps.at(0)["store"]["NowPlayer.nowLevel"], 1);
  EXPECT_EQ(next.dumps.at(0)["store"]["checkFirstPlayGame"], 1);
}

TEST_F(HomeStart, BadStartsAndScriptsFailClearly) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string script;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"malformed script line", {}, "frames 1\nwait soon\n", 3, "script.txt:2"},
      {"unknown command", {}, "jump 3\n", 3, "script.txt:1: unknown command 'jump'"},
      {"stick out of range", {}, "stick 2 0\n", 3, "script.txt:1"},
      {"click on nothing", {}, "frames 1\nclick NoSuchButton\n", 3, "script.txt:2: click"},
      {"screenshot without a window", {}, "screenshot shot.png\n", 3, "script.txt:1: screenshot: needs a window"},
      {"unknown scene", {"--scene", "Nowhere"}, "quit\n", 2, "no scene named \"Nowhere\""},
      {"bad option value", {"--lang", "fr"}, "quit\n", 2, "--lang"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult r = Play(c.script, c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // Bypasses Play because this run needs a window and has no display; the error has to point to
  // the option that does without one.
  RunResult windowed = RunGameWithoutDisplay({"--store", store()});
  EXPECT_EQ(windowed.status, 2);
  EXPECT_NE(windowed.err.find("--headless"), std::string::npos) << windowed.err;
}

TEST_F(HomeStart, MalformedSettingsFileNamesTheLine) {
  const std::string settings = dir.Write("bad.conf", "channel = none\nchannel.age = twelve\n");
  RunResult r = Play("quit\n", {"--settings", settings});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("bad.conf:2"), std::string::npos) << r.err;
  const std::string unknown = dir.Write("unknown.conf", "# ok\nchanel = oppo\n");
  r = Play("quit\n", {"--settings", unknown});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("unknown.conf:2: unknown setting 'chanel'"), std::string::npos) << r.err;
}

TEST_F(HomeStart, StoreToolEditsTheStoreAndRefusesBadValues) {
  EXPECT_EQ(Tool({"set", "nowGold", "float", "1234.5"}).status, 0);
  RunResult get = Tool({"get", "nowGold"});
  EXPECT_EQ(get.status, 0);
  EXPECT_EQ(get.out, "1234.5\n");
  // Four refusals: a value that is no number, a missing value, an unknown command and an unknown
  // kind. Tool appends --store after the missing value, so the option must not be taken for it.
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"set", "nowGold", "float", "lots"}, {"set", "nowGold", "int"}, {"frobnicate"}, {"set", "x", "blob", "1"}}) {
    RunResult r = Tool(bad);
    EXPECT_EQ(r.status, 2) << bad[0];
    EXPECT_FALSE(r.err.empty());
  }
  EXPECT_EQ(Tool({"get", "nowGold"}).out, "1234.5\n") << "a refused command leaves the store unchanged";
  // A listed row is key, kind and value separated by tabs.
  RunResult list = Tool({"list"});
  EXPECT_NE(list.out.find("nowGold\tfloat\t1234.5"), std::string::npos) << list.out;
  EXPECT_EQ(Tool({"clear"}).status, 0);
  EXPECT_EQ(Tool({"list"}).out, "");
}

} // namespace
