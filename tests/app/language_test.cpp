// The interface language as a player meets it: the start language by channel, the settings file's build
// language and --lang, stored again at every start; the dump's "lang" and "channel"; and the settings panels'
// language switch turning every keyed label of the open screen within one frame, for its run.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The text of the shown label whose path ends with `tail` ("" when none is shown).
std::string Label(const json& dump, const std::string& tail) {
  for (const auto& l : dump["ui"]["labels"]) {
    const std::string path = l["path"];
    if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0)
      return l["text"];
  }
  return "";
}

// Every shown label under `root` (path prefix), in dump order.
std::vector<std::string> LabelsUnder(const json& dump, const std::string& root) {
  std::vector<std::string> out;
  for (const auto& l : dump["ui"]["labels"])
    if (l["path"].get<std::string>().rfind(root, 0) == 0) out.push_back(l["text"]);
  return out;
}

class Language : public ::testing::Test {
protected:
  std::string store() const { return (dir / "progress.db").string(); }
  RunResult Play(const std::string& script, const std::vector<std::string>& extra = {}) {
    return PlayScript(dir, 3, script, extra);
  }
  TempDir dir;
};

TEST_F(Language, EveryStartTakesTheRunsTheBuildsOrTheChannelsLanguageAndASwitchLastsForItsRun) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* settings; // "" for the shipped file
    const char* lang;
    const char* shop;     // the main menu's shop caption
  };
  const Case cases[] = {
      {"none", {"--channel", "none"}, "", "zh", "商店"},
      {"overseas", {"--channel", "overseas"}, "", "en", "Shop"},
      {"oppo", {"--channel", "oppo"}, "", "zh", "商店"},
      {"build language", {}, "language = en\n", "en", "Shop"},
      {"--lang over the channel", {"--channel", "overseas", "--lang", "zh"}, "", "zh", "商店"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(store());
    std::vector<std::string> args = c.args;
    if (*c.settings) {
      args.push_back("--settings");
      args.push_back(dir.Write("fenwold.conf", c.settings));
    }
    RunResult run = Play("wait 3.1\ndump\n", args); // past the notice where the channel shows one
    ASSERT_EQ(run.status, 0) << run.err;
    const json& d = run.dumps.at(0);
    EXPECT_EQ(d["scene"], "Fenwold_Home");
    EXPECT_EQ(d["lang"], c.lang);
    EXPECT_EQ(d["store"]["lang"], c.lang);
    EXPECT_EQ(Label(d, "MainMenu_Shop/Text"), c.shop);
    EXPECT_EQ(d["channel"], c.args.size() >= 2 && c.args[0] == "--channel" ? c.args[1] : "none");
  }

  // The settings panel's switch lasts for its run: the next start stores the start language again, the
  // build's language and --lang standing where the channel's would.
  std::filesystem::remove(store());
  RunResult switched = Play("frames 2\nclick MainMenu_Setting\nwait 0.5\nclick LanguageSwitch\nframes 1\ndump\n",
                            {"--channel", "overseas"});
  ASSERT_EQ(switched.status, 0) << switched.err;
  EXPECT_EQ(switched.dumps.at(0)["store"]["lang"], "zh");
  struct Later {
    const char* name;
    std::vector<std::string> args;
    const char* lang;
  };
  const Later later[] = {
      {"the channel's again", {"--channel", "overseas"}, "en"},
      {"the build's", {"--settings", dir.Write("zh.conf", "channel = overseas\nlanguage = zh\n")}, "zh"},
      {"--lang's", {"--lang", "en"}, "en"},
      {"the channel's after --lang", {}, "zh"},
  };
  for (const Later& l : later) {
    RunResult run = Play("frames 2\ndump\n", l.args);
    ASSERT_EQ(run.status, 0) << l.name << run.err;
    EXPECT_EQ(run.dumps.at(0)["lang"], l.lang) << l.name;
    EXPECT_EQ(run.dumps.at(0)["store"]["lang"], l.lang) << l.name;
  }
}

TEST_F(Language, ABadBuildLanguageStopsTheStartNamingTheLine) {
  RunResult run = Play("frames 1\n", {"--settings", dir.Write("bad.conf", "channel = none\nlanguage = fr\n")});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(":2"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("'language' is zh or en"), std::string::npos) << run.err;
}

TEST_F(Language, TheSwitchTurnsEveryKeyedLabelOfTheOpenScreenWithinOneFrame) {
  RunResult home = Play("frames 2\nclick MainMenu_Setting\nwait 0.5\ndump\nclick LanguageSwitch\nframes 1\ndump\n"
                        "click LanguageSwitch\nframes 1\ndump\n",
                        {"--lang", "zh"});
  ASSERT_EQ(home.status, 0) << home.err;
  ASSERT_EQ(home.dumps.size(), 3u);
  // The language row's icon shows both scripts whatever the language.
  const std::vector<std::string> chinese = {"设置", "音乐", "音效", "文A", "语言", "中文", "退出", "评价", "更多游戏"};
  const std::vector<std::string> english = {"Settings", "Music", "Sound", "文A",       "Language",
                                            "English",  "Exit",  "Rate",  "More games"};
  EXPECT_EQ(LabelsUnder(home.dumps[0], "HomeCanvas/mainMenu_Setting/"), chinese);
  EXPECT_EQ(LabelsUnder(home.dumps[1], "HomeCanvas/mainMenu_Setting/"), english);
  EXPECT_EQ(home.dumps[1]["lang"], "en");
  EXPECT_EQ(home.dumps[1]["store"]["lang"], "en");
  EXPECT_EQ(Label(home.dumps[1], "MainMenu_Shop/Text"), "Shop") << "the screen under the panel too";
  EXPECT_EQ(LabelsUnder(home.dumps[2], "HomeCanvas/mainMenu_Setting/"), chinese);

  RunResult battle = Play("frames 60\nclick MissionDetail/CloseButton\nframes 2\nclick MenuButton\nframes 2\n"
                          "click LanguageSwitch\nframes 1\ndump\n",
                          {"--scene", "Fenwold_Play_1", "--lang", "zh"});
  ASSERT_EQ(battle.status, 0) << battle.err;
  const json& d = battle.dumps.at(0);
  EXPECT_EQ(d["lang"], "en");
  EXPECT_EQ(Label(d, "Setting/Header/Title"), "Settings");
  EXPECT_EQ(Label(d, "MenuWindow/Panel/Header/Title"), "Paused");
  EXPECT_EQ(Label(d, "MenuCloseButton/Text"), "Resume");
  EXPECT_EQ(Label(d, "AttackButton/Caption"), "Bite  J");
}

} // namespace
