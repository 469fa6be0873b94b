// The upgrade screen of the Home scene as a player walks it: ability upgrades paid to the last coin, the
// badge on the main menu's upgrade button, an ability that has caught up with the player, and a level bought
// by a rewarded video. Each run is the real program on a real store, checked through the dumped state.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Checks the upgrade window by preparing a profile, clicking through it and reading the dumped
// state and labels. Profile writes the stored keys and Abilities starts the game once to learn the
// prices for those levels, so a test can call Profile again with exactly the gold it needs before
// Play runs the clicks. The store file carries state from one run to the next. Label finds texts
// by the end of their path, and this badge path yields no label while the badge is hidden.
constexpr const char* kBadge = "MainMenu_Upgrade/Notification_UpgradeAbility/Text";

// The text of the shown label whose path ends with `suffix`, if one is shown.
std::optional<std::string> Label(const json& dump, const std::string& suffix) {
  for (const json& label : dump["ui"]["labels"]) {
    const std::string path = label["path"];
    // The size check must come first: the sizes are unsigned, so a shorter path would wrap the
    // subtraction to a huge position and compare would throw. For "A/HP/Text" and "HP/Text" the
    // comparison starts at 9 - 7 = 2. The first match wins, so a suffix has to be long enough to
    // pick out one label.
    if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
      return label["text"].get<std::string>();
  }
  // No value means that no such label is shown, which a test can tell apart from a label with
  // empty text.
  return std::nullopt;
}

std::string Caption(const std::string& ability) { return ability + "/Upgrade_button/Foreground/Text"; }

class HomeUpgrade : public ::testing::Test {
protected:
  std::string store() const { return (dir / "progress.db").string(); }
  // A stored profile, as a player who has played a while would have it.
  void Profile(int level, int hp, int attack, int energy, double gold, double exp = 0.0) {
    // The first-play mark makes the start keep this profile instead of creating a new one.
    // to_string writes doubles with six decimals, 13.65 as "13.650000", so finer fractions of gold
    // or experience would be rounded.
    const std::vector<std::vector<std::string>> sets = {
        {"checkFirstPlayGame", "int", "1"},
        {"NowPlayer.nowLevel", "int", std::to_string(level)},
        {"NowPlayer.nowExp", "float", std::to_string(exp)},
        {"StaticStatus_Player.Ability_HP", "int", std::to_string(hp)},
        {"StaticStatuc_Player.Ability_Attack", "int", std::to_string(attack)},
        {"StaticStatus_Player.Ability_Energy", "int", std::to_string(energy)},
        {"nowGold", "float", std::to_string(gold)},
    };
    for (const auto& set : sets) {
      RunResult r = RunGame({"store", "set", set[0], set[1], set[2], "--store", store()});
      // A failed ASSERT returns from Profile only; the calling test carries on.
      ASSERT_EQ(r.status, 0) << r.err;
    }
  }
  RunResult Play(const std::string& script) {
    // ASSERT needs a function returning void, so a bad status is only recorded here and the tests
    // check the number of dumps before indexing them.
    RunResult r = PlayScript(dir, 3, script);
    EXPECT_EQ(r.status, 0) << r.err;
    return r;
  }
  // The prices the Home start computes for the stored levels.
  json Abilities() {
    RunResult r = Play("frames 1\ndump\n");
    // A run without a dump gives an empty object rather than reading past the end of dumps.
    return r.dumps.empty() ? json::object() : r.dumps[0]["abilities"];
  }
  TempDir dir;
};

TEST_F(HomeUpgrade, UpgradePaidWithTheLastCoinLeavesExactlyZero) {
  // Attack and energy already stand at the player's level 10, so HP is the one ability with a step
  // to buy. The first profile, without gold, serves to read its price; the second holds exactly
  // that price.
  Profile(10, 5, 10, 10, 0.0);
  const double price = Abilities()["HP"]["costUpgrade"];
  ASSERT_GT(price, 0.0);
  Profile(10, 5, 10, 10, price);

  RunResult r = Play("frames 2\nclick MainMenu_Upgrade\nframes 2\ndump\nclick HP/Upgrade_button\nframes 2\ndump\n");
  ASSERT_EQ(r.dumps.size(), 2u);
  const json& before = r.dumps[0];
  EXPECT_EQ(Label(before, Caption("HP")), "Upgrade");
  EXPECT_EQ(Label(before, "HP/LevelPill/level_text"), "5");

  const json& after = r.dumps[1];
  EXPECT_EQ(after["game"]["nowGold"], 0.0);
  EXPECT_EQ(after["store"]["nowGold"], 0.0);
  EXPECT_EQ(after["abilities"]["HP"]["level"], 6);
  EXPECT_EQ(after["store"]["StaticStatus_Player.Ability_HP"], 6);
  EXPECT_EQ(Label(after, "HP/LevelPill/level_text"), "6");
  // get<int>() drops the fraction, since to_string on a double would add six decimals to the
  // expected text.
  EXPECT_EQ(Label(after, "HP/Normal_text/Value"), "生命值: " + std::to_string(after["result"]["resultHP"].get<int>()));
  EXPECT_EQ(Label(after, "HP/upgradeEffect_text/Text"), "升级！") << "the step's flying text rises";
}

TEST_F(HomeUpgrade, BadgeStaysWhileGoldCoversAStepAndGoesWithTheLastOne) {
  // Energy is level with the player, which leaves HP and attack at 5 with a step each. The purse
  // holds both prices: after the HP step exactly the attack price remains, and after the attack
  // step nothing.
  Profile(10, 5, 5, 10, 0.0);
  const json prices = Abilities();
  const double hp = prices["HP"]["costUpgrade"], attack = prices["Attack"]["costUpgrade"];
  Profile(10, 5, 5, 10, hp + attack);

  RunResult r = Play("frames 2\ndump\nclick MainMenu_Upgrade\nframes 2\nclick HP/Upgrade_button\nframes 2\ndump\n"
                     "click Attack/Upgrade_button\nframes 2\ndump\n");
  ASSERT_EQ(r.dumps.size(), 3u);
  EXPECT_EQ(Label(r.dumps[0], kBadge), "!") << "two abilities can be upgraded";
  EXPECT_EQ(Label(r.dumps[1], kBadge), "!") << "the gold left still covers the attack step";
  EXPECT_EQ(r.dumps[2]["game"]["nowGold"], 0.0);
  EXPECT_EQ(Label(r.dumps[2], kBadge), std::nullopt) << "nothing can be upgraded any more";
}

TEST_F(HomeUpgrade, AbilityThatReachesThePlayersLevelShowsMaxAndWaits) {
  // HP needs one step to reach the player's level 3. With 100000 gold the second click cannot fail
  // for want of money, so an unchanged level and purse show that the level limit stopped it.
  Profile(3, 2, 1, 1, 100000.0);
  RunResult r = Play("frames 2\nclick MainMenu_Upgrade\nframes 2\nclick HP/Upgrade_button\nframes 2\ndump\n"
                     "click HP/Upgrade_button\nframes 2\ndump\n");
  ASSERT_EQ(r.dumps.size(), 2u);
  const json& reached = r.dumps[0];
  EXPECT_EQ(reached["abilities"]["HP"]["level"], 3);
  EXPECT_EQ(Label(reached, Caption("HP")), "Max");
  EXPECT_TRUE(Label(reached, "HP/Label_cost/Text").has_value()) << "the price stays on show";
  EXPECT_EQ(Label(reached, Caption("Attack")), "Upgrade");

  const json& pressedAgain = r.dumps[1];
  EXPECT_EQ(pressedAgain["abilities"]["HP"]["level"], 3) << "a caught-up ability waits for the next level";
  EXPECT_EQ(pressedAgain["game"]["nowGold"], reached["game"]["nowGold"]);
}

TEST_F(HomeUpgrade, LevelBoughtByVideoStartsTheNextLevelEmpty) {
  // Level 1 needs 30 experience, so 13.65 / 30 = 0.455 shows as 45.50%. The 13.65 is not carried
  // into the bought level, which starts at 0.
  Profile(1, 1, 1, 1, 0.0, 13.65);
  RunResult r = Play("frames 2\nclick MainMenu_Upgrade\nframes 2\ndump\nclick exp_group/Upgrade_button\nframes 1\n"
                     "dump\nwait 1\ndump\n");
  ASSERT_EQ(r.dumps.size(), 3u);
  EXPECT_EQ(Label(r.dumps[0], "exp_group/ShowLv_text"), "等级. 1");
  EXPECT_EQ(Label(r.dumps[0], "exp_group/ExpBar/ShowExp_text"), "EXP : 45.50%");

  const json& bought = r.dumps[1];
  EXPECT_EQ(bought["player"]["nowLevel"], 2);
  EXPECT_EQ(bought["player"]["nowExp"], 0.0);
  EXPECT_EQ(bought["store"]["NowPlayer.nowLevel"], 2);
  EXPECT_EQ(bought["store"]["NowPlayer.nowExp"], 0.0);
  EXPECT_EQ(Label(bought, "exp_group/ShowLv_text"), "等级. 2");
  // HP 1 is now below level 2, and the caption reads Upgrade although the purse is empty: it
  // follows the levels, not the gold.
  EXPECT_EQ(Label(bought, Caption("HP")), "Upgrade") << "the rows follow the new level";

  // The bar's text is read a second after the purchase dump, while the stored experience is
  // already 0 in that earlier dump.
  EXPECT_EQ(Label(r.dumps[2], "exp_group/ExpBar/ShowExp_text"), "EXP : 0.00%");
}

} // namespace
