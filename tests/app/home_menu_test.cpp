// The Home main menu and settings panel as a player meets them in "Fenwold_Home": overlays opened and closed
// from the menu, the music and effects toggles with their stored copies, what a later start shows, the
// "MuteBG" copy that only counts once "firstTimePlay" exists, and the M key bringing a new profile with both
// sounds on.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The tail has to begin at a path component: "toggle_BG" matches "Music/toggle_BG" or the bare
// name, but not "x_toggle_BG". Scripts and checks can so name a control by its last components
// alone.
bool EndsWith(const std::string& path, const std::string& tail) {
  // The length test comes first because the sizes are unsigned: with a tail longer than the path,
  // the subtraction would wrap round to a huge offset.
  return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
         (path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/');
}

bool HasButton(const json& dump, const std::string& tail) {
  // The dump is const, so operator[] cannot add a missing key; "ui" and "buttons" must be present,
  // even when no button is shown.
  for (const auto& p : dump["ui"]["buttons"])
    if (EndsWith(p.get<std::string>(), tail)) return true;
  return false;
}

// The state of the shown toggle whose path ends with `tail`; nothing when none is shown.
std::optional<bool> ToggleOn(const json& dump, const std::string& tail) {
  // The first match in dump order wins, so a short tail such as "toggle_BG" is enough only while a
  // single shown toggle ends with it.
  for (const auto& t : dump["ui"]["toggles"])
    if (EndsWith(t["path"].get<std::string>(), tail)) return t["isOn"].get<bool>();
  return std::nullopt;
}

// A stored integer, or -1 when the key is absent.
int StoredInt(const json& dump, const std::string& key) {
  const json& s = dump["store"];
  // Asking contains first matters because operator[] on a const json needs the key to exist. The
  // -1 keeps an absent key apart from a stored 0, so expecting 0 also proves that the key was
  // written.
  return s.contains(key) ? s[key].get<int>() : -1;
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own
// directory. Runs within one test share it, which is how a second Play sees what the first one
// stored.
class HomeMenu : public ::testing::Test {
protected:
  std::string store() const { return (dir / "progress.db").string(); }
  RunResult Play(const std::string& script) {
    return PlayScript(dir, 5, script);
  }
  // Writes one value through the game's own "store set" command, in a run of its own before Play.
  // It returns void because ASSERT_EQ needs that, and a failed assertion leaves this helper only,
  // not the calling test.
  void Stored(const std::string& key, const std::string& kind, const std::string& value) {
    RunResult r = RunGame({"store", "set", key, kind, value, "--store", store()});
    ASSERT_EQ(r.status, 0) << r.err;
  }
  TempDir dir;
};

// Paths of the shown buttons under the overlay `panel` of the Home canvas.
std::vector<std::string> ButtonsUnder(const json& dump, const std::string& panel) {
  std::vector<std::string> out;
  // rfind with position 0 can match only at the start, which makes this a prefix test. The slash
  // after the panel name keeps "mainMenu" from also taking in the buttons of "mainMenu_Setting".
  for (const auto& p : dump["ui"]["buttons"])
    if (p.get<std::string>().rfind("HomeCanvas/" + panel + "/", 0) == 0) out.push_back(p.get<std::string>());
  return out;
}

TEST_F(HomeMenu, MenuButtonsOpenTheirPanelsAndCloseBringsBackTheMenu) {
  RunResult run = Play("frames 2\nclick MainMenu_Upgrade\nframes 2\ndump\nclick MainMenu_Close\nframes 1\ndump\n"
                       "click MainMenu_Setting\nframes 2\ndump\nclick MainMenu_Close\nframes 1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 4u);
  EXPECT_TRUE(HasButton(run.dumps[0], "mainMenu_Upgrade/Window/allAbilityGroup/HP/Upgrade_button"))
      << run.dumps[0]["ui"]["buttons"];
  EXPECT_TRUE(ButtonsUnder(run.dumps[0], "mainMenu_Setting").empty());
  EXPECT_TRUE(ButtonsUnder(run.dumps[1], "mainMenu_Upgrade").empty()) << "its close button closed it";
  // Comparing whole vectors fixes the order as well as the set, so adding or moving a button in
  // this panel changes the expected list. The sound switches are absent because the dump lists
  // them under "toggles".
  EXPECT_EQ(ButtonsUnder(run.dumps[2], "mainMenu_Setting"),
            (std::vector<std::string>{"HomeCanvas/mainMenu_Setting/Window/MainMenu_Close",
                                      "HomeCanvas/mainMenu_Setting/Window/Language/LanguageSwitch",
                                      "HomeCanvas/mainMenu_Setting/Window/Services/BTN_EXIT",
                                      "HomeCanvas/mainMenu_Setting/Window/Rate_Button",
                                      "HomeCanvas/mainMenu_Setting/Window/MoreGames_Button"}));
  EXPECT_TRUE(ButtonsUnder(run.dumps[3], "mainMenu_Setting").empty());
  EXPECT_TRUE(HasButton(run.dumps[3], "HomeCanvas/mainMenu/MainMenu_Mission"));
}

TEST_F(HomeMenu, SoundTogglesAreStoredWithTheirCopiesAndShownAtTheNextStart) {
  // Five dumps, one per state: panel closed, panel open, effects off, both off, panel closed
  // again.
  RunResult run = Play("frames 2\ndump\nclick MainMenu_Setting\nframes 2\ndump\n"
                       "toggle toggle_SFX\nframes 1\ndump\ntoggle toggle_BG\nframes 1\ndump\n"
                       "click mainMenu_Setting/Window/MainMenu_Close\nframes 1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 5u);
  const json& menu = run.dumps[0];
  EXPECT_FALSE(ToggleOn(menu, "toggle_BG").has_value()) << "the panel starts closed";
  EXPECT_FALSE(HasButton(menu, "Rate_Button"));

  const json& open = run.dumps[1];
  // An empty optional never equals true or false, so these comparisons check that the toggle is
  // shown as well as its state.
  EXPECT_EQ(ToggleOn(open, "mainMenu_Setting/Window/Music/toggle_BG"), true) << "first run: both on";
  EXPECT_EQ(ToggleOn(open, "mainMenu_Setting/Window/Sound/toggle_SFX"), true);
  EXPECT_TRUE(HasButton(open, "mainMenu_Setting/Window/Rate_Button"));
  EXPECT_TRUE(HasButton(open, "mainMenu_Setting/Window/MoreGames_Button"));

  const json& effectsOff = run.dumps[2];
  EXPECT_EQ(ToggleOn(effectsOff, "toggle_SFX"), false);
  // The flags run opposite to the switches: isOn false goes with a mute flag of true, stored as 1.
  EXPECT_EQ(effectsOff["game"]["isMuteSFX"], true);
  EXPECT_EQ(effectsOff["game"]["isMuteBG"], false);
  EXPECT_EQ(StoredInt(effectsOff, "isMuteSFX"), 1);
  // Only the effects were switched, yet "MuteBG" must already exist with 0; an absent key would
  // give -1.
  EXPECT_EQ(StoredInt(effectsOff, "MuteBG"), 0);

  const json& bothOff = run.dumps[3];
  EXPECT_EQ(ToggleOn(bothOff, "toggle_BG"), false);
  EXPECT_EQ(bothOff["game"]["isMuteBG"], true);
  EXPECT_EQ(StoredInt(bothOff, "isMuteBG"), 1);
  EXPECT_EQ(StoredInt(bothOff, "MuteBG"), 1);
  EXPECT_EQ(StoredInt(bothOff, "isMuteSFX"), 1);

  EXPECT_FALSE(ToggleOn(run.dumps[4], "toggle_BG").has_value()) << "closed again";
  EXPECT_TRUE(HasButton(run.dumps[4], "mainMenu/MainMenu_Setting"));

  // A new run on the same store, so the switches can show off only because the stored values were
  // read back.
  RunResult next = Play("frames 2\nclick MainMenu_Setting\nframes 1\ndump\ntoggle toggle_BG\nframes 1\ndump\n");
  ASSERT_EQ(next.status, 0) << next.err;
  EXPECT_EQ(ToggleOn(next.dumps.at(0), "toggle_BG"), false);
  EXPECT_EQ(ToggleOn(next.dumps.at(0), "toggle_SFX"), false);
  EXPECT_EQ(next.dumps.at(0)["game"]["isMuteSFX"], true);
  EXPECT_EQ(ToggleOn(next.dumps.at(1), "toggle_BG"), true);
  EXPECT_EQ(StoredInt(next.dumps.at(1), "MuteBG"), 0);
  EXPECT_EQ(StoredInt(next.dumps.at(1), "isMuteBG"), 0);
  EXPECT_EQ(StoredInt(next.dumps.at(1), "isMuteSFX"), 1) << "the effects switch is left as it was";
}

TEST_F(HomeMenu, TheMusicCopyCountsOnlyOnceTheFirstStartIsStored) {
  struct Case {
    const char* name;
    bool firstTimePlaySet;
    bool musicMuted;
  };
  const Case cases[] = {
      {"no first start stored yet: the music keeps playing", false, false},
      {"first start stored: the copy mutes the music", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share the fixture's directory, and a start stores "firstTimePlay" itself, so
    // without this removal a case could inherit the key from the one before.
    std::filesystem::remove(store());
    Stored("checkFirstPlayGame", "int", "1");
    // The two music values disagree on purpose, 1 here and 0 in "isMuteBG", so the outcome shows
    // which one the start followed.
    Stored("MuteBG", "int", "1");
    Stored("isMuteBG", "int", "0");
    if (c.firstTimePlaySet) Stored("firstTimePlay", "text", "2024-05-01 10:00:00");
    RunResult run = Play("frames 2\nclick MainMenu_Setting\nframes 1\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const json& d = run.dumps.at(0);
    EXPECT_EQ(d["game"]["isMuteBG"], c.musicMuted);
    // When the copy counts, the start also brings "isMuteBG" into line, from 0 to 1; otherwise it
    // stays 0.
    EXPECT_EQ(StoredInt(d, "isMuteBG"), c.musicMuted ? 1 : 0);
    EXPECT_EQ(ToggleOn(d, "toggle_BG"), !c.musicMuted);
    EXPECT_EQ(StoredInt(d, "MuteBG"), 1) << "opening the panel writes nothing";
    EXPECT_TRUE(d["store"].contains("firstTimePlay")) << "the start stores it either way";
  }
}

TEST_F(HomeMenu, MKeyBringsANewProfileWithBothSoundsOnAtTheNextStart) {
  // Both sounds are switched off first, so finding them on at the next start cannot be a leftover
  // of the defaults.
  RunResult run = Play("frames 2\nclick MainMenu_Setting\nframes 1\ntoggle toggle_BG\ntoggle toggle_SFX\n"
                       "frames 1\ndump\nkey M\nframes 1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(StoredInt(run.dumps.at(0), "MuteBG"), 1);
  // The key empties the whole store while the game is still running; the new profile's values
  // appear only with the next start.
  EXPECT_TRUE(run.dumps.at(1)["store"].empty()) << run.dumps.at(1)["store"];

  RunResult next = Play("frames 2\nclick MainMenu_Setting\nframes 1\ndump\n");
  ASSERT_EQ(next.status, 0) << next.err;
  const json& d = next.dumps.at(0);
  EXPECT_EQ(d["store"]["checkFirstPlayGame"], 1);
  EXPECT_EQ(d["store"]["NowPlayer.nowLevel"], 1);
  EXPECT_EQ(ToggleOn(d, "toggle_BG"), true);
  EXPECT_EQ(ToggleOn(d, "toggle_SFX"), true);
  EXPECT_EQ(d["game"]["isMuteBG"], false);
  EXPECT_EQ(d["game"]["isMuteSFX"], false);
}

} // namespace
