// The composed Home scene as the program runs it: the display stand answers a scripted tap and its controls
// hide with the main menu, and the dumped balance follows what the gold widget shows after the effects
// rewrite it.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool HasButton(const json& dump, const std::string& suffix) {
  for (const json& b : dump["ui"]["buttons"])
    if (EndsWith(b.get<std::string>(), suffix)) return true;
  return false;
}

std::string LabelText(const json& dump, const std::string& suffix) {
  for (const json& label : dump["ui"]["labels"])
    if (EndsWith(label["path"].get<std::string>(), suffix)) return label["text"].get<std::string>();
  return "<not shown>";
}

class HomeScene : public ::testing::Test {
protected:
  std::string store() const { return (dir / "progress.db").string(); }
  void Set(const std::string& key, const std::string& kind, const std::string& value) {
    RunResult r = RunGame({"store", "set", key, kind, value, "--store", store()});
    ASSERT_EQ(r.status, 0) << r.err;
  }
  RunResult Play(const std::string& script) {
    RunResult r = RunGame({"--headless", "--store", store(), "--seed", "5", "--script", dir.Write("s.txt", script)});
    EXPECT_EQ(r.status, 0) << r.err;
    return r;
  }
  TempDir dir;
};

TEST_F(HomeScene, StandTakesTapsAndItsControlsHideWithTheMainMenu) {
  RunResult r = Play("frames 2\ntap ShowModel_MainMenu\ntap ShowModel_MainMenu\nframes 1\ndump\n"
                     "click mainMenu/MainMenu_Mission\nwait 3\ndump\n");
  ASSERT_EQ(r.dumps.size(), 2u);
  for (const char* b : {"mainMenu/StandControls/StartRotateClockWise", "mainMenu/StandControls/StartRotateAntiClockWise",
                        "mainMenu/OpenFreeItem"})
    EXPECT_TRUE(HasButton(r.dumps[0], b)) << b;
  // The selection view: the menu group, with the stand's controls and the gift, is hidden.
  EXPECT_TRUE(HasButton(r.dumps[1], "SelectThisCharacter"));
  for (const char* b : {"StartRotateClockWise", "OpenFreeItem", "MainMenu_Upgrade"})
    EXPECT_FALSE(HasButton(r.dumps[1], b)) << b;
}

TEST_F(HomeScene, DumpedBalanceIsWhatTheWidgetShowsAfterAnUpgrade) {
  Set("checkFirstPlayGame", "int", "1");
  Set("NowPlayer.nowLevel", "int", "5");
  Set("nowGold", "float", "1500");
  RunResult r = Play("frames 2\ndump\nclick mainMenu/MainMenu_Upgrade\nframes 2\n"
                     "click allAbilityGroup/HP/Upgrade_button\nframes 2\ndump\n");
  ASSERT_EQ(r.dumps.size(), 2u);
  EXPECT_EQ(r.dumps[0]["home"]["showGold_text"], "1.50K");
  const json& after = r.dumps[1];
  ASSERT_LT(after["game"]["nowGold"].get<double>(), 1500.0) << "the upgrade was paid";
  const std::string shown = LabelText(after, "show_Gold/showGold_text");
  EXPECT_NE(shown, "1.50K");
  EXPECT_EQ(after["home"]["showGold_text"].get<std::string>(), shown);
}

} // namespace
