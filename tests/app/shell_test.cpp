// The program's shell as a player meets it: the start-up notice scene, the privacy consent, the channel's
// service buttons, the game choice and the program's own options.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The length test must come first: the subtraction is unsigned, so a tail longer than the string
// would wrap to a huge position and make `compare` throw. An empty tail matches every string.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The tail is compared as plain text, not by path segment, so "YesButon" finds
// "PrivacyPanel/Window/YesButon". Callers put parent names in the tail when they need to pin the
// button to one window.
bool HasButton(const json& dump, const std::string& tail) {
  for (const auto& b : dump["ui"]["buttons"])
    if (EndsWith(b.get<std::string>(), tail)) return true;
  return false;
}

// The text of the active label whose path ends with `tail`, or nullopt.
std::optional<std::string> Label(const json& dump, const std::string& tail) {
  // Labels are objects with a path and a text, while the buttons above are bare path strings. The
  // first label that matches wins.
  for (const auto& l : dump["ui"]["labels"])
    if (EndsWith(l["path"].get<std::string>(), tail)) return l["text"].get<std::string>();
  return std::nullopt;
}

// GoogleTest builds a new fixture for each test, so tests share no folder, but all runs within one
// test use the same `dir` and can find what an earlier run left there.
class Shell : public ::testing::Test {
protected:
  // The language test writes to this path with the store tool and expects the next `Play` to read
  // it, so it has to stay the store file that `PlayScript` uses.
  std::string store() const { return (dir / "progress.db").string(); }
  RunResult Play(const std::string& script, const std::vector<std::string>& extra = {}) {
    return PlayScript(dir, 3, script, extra);
  }
  TempDir dir;
};

TEST_F(Shell, TheNoticeShowsForThreeSecondsOnANoticeChannelAndNotAtAllOnTheDesktop) {
  // The two dumps fall at 2.9 and 3.1 seconds, on either side of the three-second hand-over, so a
  // notice that is too short or too long fails.
  RunResult oppo = Play("wait 2.9\ndump\nwait 0.2\ndump\n", {"--channel", "oppo"});
  ASSERT_EQ(oppo.status, 0) << oppo.err;
  // This has to be an ASSERT: indexing `dumps` below is unchecked, and a run that stopped early
  // would be read out of bounds.
  ASSERT_EQ(oppo.dumps.size(), 2u);
  EXPECT_EQ(oppo.dumps[0]["scene"], "health");
  EXPECT_EQ(Label(oppo.dumps[0], "health/Agency"), "著作权人：Fenwold Studio");
  EXPECT_EQ(oppo.dumps[1]["scene"], "Fenwold_Home") << "the notice hands over after 3 seconds";

  for (const char* channel : {"none", "overseas", "hwedu"}) {
    RunResult run = Play("frames 1\ndump\n", {"--channel", channel});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.dumps.at(0)["scene"], "Fenwold_Home") << channel << ": the first frame is already Home's";
    EXPECT_EQ(run.dumps.at(0)["store"]["lang"], std::string(channel) == "overseas" ? "en" : "zh") << channel;
  }
}

TEST_F(Shell, TheNoticeUndoesALanguageSwitchUnlessTheRunOrTheBuildNamesOne) {
  // On "hw" the language button is in the settings panel (after the notice and the consent).
  RunResult switched = Play("wait 3.1\nclick YesButon\nclick MainMenu_Setting\nframes 2\nclick BTN_LANG\nframes 1\ndump\n",
                            {"--channel", "hw"});
  ASSERT_EQ(switched.status, 0) << switched.err;
  EXPECT_EQ(switched.dumps.at(0)["store"]["lang"], "en");

  const std::string english = dir.Write("en.conf", "channel = hw\nlanguage = en\n");
  struct Case {
    const char* why;
    std::vector<std::string> args;
    const char* lang;
  } cases[] = {
      {"the channel's default comes back", {"--channel", "hw"}, "zh"},
      {"--lang wins for the run", {"--channel", "hw", "--lang", "en"}, "en"},
      {"the settings file's language stands for the channel's", {"--settings", english}, "en"},
  };
  // Each row stores the opposite of the language it expects, so a run that merely kept the stored
  // value fails. The first row expects "zh", so "en" is stored and the channel's default has to
  // replace it.
  for (const Case& c : cases) {
    // The other language is stored, as a switch in an earlier run leaves it.
    const RunResult set =
        RunGame({"store", "set", "lang", "text", std::string(c.lang) == "zh" ? "en" : "zh", "--store", store()});
    ASSERT_EQ(set.status, 0) << set.err;
    RunResult run = Play("wait 3.1\ndump\n", c.args);
    ASSERT_EQ(run.status, 0) << c.why << run.err;
    EXPECT_EQ(run.dumps.at(0)["store"]["lang"], c.lang) << c.why;
  }
}

// Each channel is started in turn, taken past whatever covers Home, and dumped with the settings
// panel open. Both hidden and visible buttons are checked, so a new kind needs an entry in `kinds`
// and a column in every row.
TEST_F(Shell, EachServiceButtonIsVisibleOnTheChannelsItsKindNames) {
  // Kinds: REWARD MOREGAME YINSI KEFU EXIT AGE LANG (rewards offered on every channel here).
  struct Case {
    const char* channel;
    // Positions match `kinds` below: for "hw" the entry at index 6 is true, so BTN_LANG must be
    // visible there and on no other channel.
    std::array<bool, 7> shown;
  } cases[] = {
      {"none", {true, false, false, false, true, true, false}},
      {"overseas", {true, false, false, false, true, false, false}},
      {"oppo", {true, true, true, true, true, true, false}},
      {"vivo", {true, false, true, true, true, true, false}},
      {"hw", {true, false, true, false, true, true, true}},
      {"hwedu", {true, false, true, true, true, true, false}},
  };
  const char* kinds[] = {"REWARD", "MOREGAME", "YINSI", "KEFU", "EXIT", "AGE", "LANG"};
  for (const Case& c : cases) {
    const std::string channel = c.channel;
    // The two conditions differ only for "hwedu", which asks for consent but has no notice.
    // "oppo", "vivo" and "hw" have both, so their scripts wait out the notice before clicking.
    const bool notice = channel != "none" && channel != "overseas" && channel != "hwedu";
    const bool consent = channel != "none" && channel != "overseas";
    std::string script = notice ? "wait 3.1\n" : "frames 1\n";
    // The click is added only where the consent appears, because a click that finds no active
    // target fails the script and the status check below.
    if (consent) script += "click YesButon\n";
    script += "click MainMenu_Setting\nframes 2\ndump\n";
    RunResult run = Play(script, {"--channel", channel});
    ASSERT_EQ(run.status, 0) << channel << run.err;
    const json& d = run.dumps.at(0);
    for (int k = 0; k < 7; ++k) {
      const std::string name = std::string("BTN_") + kinds[k];
      // The age badge is a picture: its caption shows whether it is visible.
      const bool visible = name == "BTN_AGE" ? Label(d, "BTN_AGE/Caption").has_value() : HasButton(d, name);
      EXPECT_EQ(visible, c.shown[k]) << channel << " " << name;
    }
  }
  // No channel is named here, and the "none" row above expects the reward button, so its absence
  // comes from the setting.
  RunResult noVideos = Play("frames 1\ndump\n", {"--settings", dir.Write("s.conf", "channel.reward = 0\n")});
  EXPECT_FALSE(HasButton(noVideos.dumps.at(0), "BTN_REWARD")) << "no rewarded videos, no reward button";
}

TEST_F(Shell, TheConsentCoversHomeOnceAndRefusingEndsTheProgram) {
  RunResult desktop = Play("frames 1\ndump\n");
  EXPECT_FALSE(HasButton(desktop.dumps.at(0), "PrivacyPanel/Window/YesButon")) << "no consent on the desktop";

  RunResult accepted = Play("frames 1\ndump\nclick YesButon\nframes 1\ndump\n", {"--channel", "hwedu"});
  ASSERT_EQ(accepted.status, 0) << accepted.err;
  EXPECT_TRUE(HasButton(accepted.dumps.at(0), "PrivacyPanel/Window/NoButon"));
  EXPECT_FALSE(HasButton(accepted.dumps.at(1), "PrivacyPanel/Window/NoButon"));

  // The dump after the refusal is a probe: if the program kept running, it would be recorded and
  // `dumps` would not be empty. Status 0 shows that refusing is a normal exit.
  RunResult refused = Play("frames 1\nclick NoButon\nframes 5\ndump\n", {"--channel", "hwedu"});
  EXPECT_EQ(refused.status, 0) << refused.err;
  EXPECT_TRUE(refused.dumps.empty()) << "the program ended before the rest of the script";
}

TEST_F(Shell, BothButtonsOfEachConsentWindowHideIt) {
  struct Case {
    const char* open;
    const char* window;
    const char* hide;
  } cases[] = {
      {"OnPrivacy", "YSZCWindows", "YSZCBtn"},
      {"OnPrivacy", "YSZCWindows", "CloseYSZ"},
      {"OnQD", "QDWindows", "QDBtn"},
      {"OnQD", "QDWindows", "CloseQD"},
  };
  // Each row opens a window from the consent and closes it with one of its two buttons. The first
  // dump proves the window was open, without which its absence in the second would mean nothing.
  for (const Case& c : cases) {
    const std::string script =
        std::string("frames 1\nclick ") + c.open + "\nframes 1\ndump\nclick " + c.hide + "\nframes 1\ndump\n";
    RunResult run = Play(script, {"--channel", "hwedu"});
    ASSERT_EQ(run.status, 0) << c.hide << run.err;
    EXPECT_TRUE(HasButton(run.dumps.at(0), std::string(c.window) + "/Window/" + c.hide)) << c.open;
    EXPECT_FALSE(HasButton(run.dumps.at(1), std::string(c.window) + "/Window/" + c.hide)) << c.hide;
    EXPECT_TRUE(HasButton(run.dumps.at(1), "PrivacyPanel/Window/YesButon")) << "the consent stays";
  }
}

TEST_F(Shell, TheGameIsChosenByNameAndAnUnknownOneIsACommandLineError) {
  RunResult dino = Play("frames 1\ndump\n", {"--game", "dino"});
  ASSERT_EQ(dino.status, 0) << dino.err;
  EXPECT_EQ(dino.dumps.at(0)["scene"], "Fenwold_Home");

  RunResult chess = Play("frames 1\n", {"--game", "chess"});
  EXPECT_EQ(chess.status, 2);
  EXPECT_NE(chess.err.find("\"chess\""), std::string::npos) << chess.err;
  EXPECT_NE(chess.err.find("dino"), std::string::npos) << "the message lists the built games: " << chess.err;
  RunResult fromFile = Play("frames 1\n", {"--settings", dir.Write("g.conf", "game = chess\n")});
  EXPECT_EQ(fromFile.status, 2) << "the settings file's game is checked the same way";
}

TEST_F(Shell, TheDeleteKeyErasesTheStoreAfterTheNoticeHandedOver) {
  // The channel's receiver is made before the first scene; it must outlive the notice scene's hand-over.
  RunResult run = Play("frames 2\ndump\nkey Delete\nframes 1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The store must hold something before the key press, or the empty store in the second dump
  // would prove nothing.
  EXPECT_FALSE(run.dumps.at(0)["store"].empty());
  EXPECT_TRUE(run.dumps.at(1)["store"].empty()) << run.dumps.at(1)["store"];
}

TEST_F(Shell, VersionAndHelp) {
  RunResult version = RunGame({"--version"});
  EXPECT_EQ(version.status, 0);
  // `rfind` with position 0 can match only at the start of the text, so this is a prefix test that
  // leaves the rest of the output free.
  EXPECT_EQ(version.out.rfind("fenwold ", 0), 0u) << version.out;
  RunResult help = RunGame({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: fenwold [OPTIONS]", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--game"), std::string::npos);
  EXPECT_NE(help.out.find("fenwold store list"), std::string::npos) << "the store commands are listed";
}

} // namespace
