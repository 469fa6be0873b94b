// The autopilot on the Home screen: which button it presses on each screen, which mission it chooses, and a
// whole visit of the real Home scene, from the main menu through the upgrades to the mission start.
#include "bot/Autopilot.h"
#include "bot/AutopilotHome.h"
#include "bot/AutopilotPath.h"
#include "content/scenes/HomeScene.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/store/MemoryStore.h"
#include "state/DinoEquationFormula.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResetPlainFields.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Paths of the buttons that can be pressed on the bare main menu. The rows below keep these in the
// list even when a window lies on top, so NextPress has to prefer the window's button over the
// menu buttons still listed beneath it.
const std::vector<std::string> kMainMenu = {
    "HomeCanvas/mainMenu/MainMenu_Mission", "HomeCanvas/mainMenu/MainMenu_Upgrade",
    "HomeCanvas/mainMenu/MainMenu_Shop", "HomeCanvas/mainMenu/MainMenu_Setting", "HomeCanvas/OpenFreeItem"};

// The screen is taken by value, so the shared constants stay unchanged and each row gets its own
// extended list.
std::vector<std::string> With(std::vector<std::string> screen, const std::vector<std::string>& more) {
  screen.insert(screen.end(), more.begin(), more.end());
  return screen;
}

// Built from kMainMenu during static initialisation, which runs top to bottom within one source
// file, so it has to stay below that constant. Four of its paths end in Upgrade_button, which is
// why the expected values below also name the row.
const std::vector<std::string> kUpgradePanel = With(
    kMainMenu, {"HomeCanvas/mainMenu_Upgrade/Window/MainMenu_Close",
                "HomeCanvas/mainMenu_Upgrade/Window/exp_group/Upgrade_button",
                "HomeCanvas/mainMenu_Upgrade/Window/allAbilityGroup/HP/Upgrade_button",
                "HomeCanvas/mainMenu_Upgrade/Window/allAbilityGroup/Attack/Upgrade_button",
                "HomeCanvas/mainMenu_Upgrade/Window/allAbilityGroup/Energy/Upgrade_button"});

// Builds the facts for one row. The fields not set here, among them mission and upgrading, keep
// their defaults unless a test overrides them.
AutopilotHomeFacts Facts(double gold, int playerLevel, int attack, int hp, int energy) {
  AutopilotHomeFacts f;
  f.gold = gold;
  f.playerLevel = playerLevel;
  // The price of the step up from the given level: 60 from level 1, 69 from level 2. Taking it
  // from the game's own formula keeps the rows' costs in line with what Home charges.
  auto cost = [](int level) { return DinoEquationFormula::CalculateUpgradeCost(level); };
  f.abilities = {{"Attack", attack, 100, cost(attack)}, {"HP", hp, 100, cost(hp)}, {"Energy", energy, 100, cost(energy)}};
  return f;
}

// Runs the decision alone, without engine or scene: a list of pressable paths and the facts go in,
// one path comes out.
TEST(AutopilotHome, PressesTheButtonThatLeadsOnFromEachScreen) {
  struct Case {
    const char* name;
    std::vector<std::string> screen;
    AutopilotHomeFacts facts;
    std::string expected; // the pressed path's last names; empty: wait
  };
  // With 1000 gold at level 5 an upgrade would be affordable, so only the cleared flag can send
  // this row to the missions.
  AutopilotHomeFacts refused = Facts(1000, 5, 1, 1, 1);
  refused.upgrading = false;
  // The planned mission is 2 although the list also offers 3, which separates following the plan
  // from taking the highest open mission.
  AutopilotHomeFacts second = Facts(0, 30, 1, 1, 1);
  second.mission = 2;
  const std::vector<std::string> missionList = {"HomeCanvas/SelectMission/CloseMission",
                                                "HomeCanvas/SelectMission/Panel/Grid/Mission_1/select_button",
                                                "HomeCanvas/SelectMission/Panel/Grid/Mission_2/select_button",
                                                "HomeCanvas/SelectMission/Panel/Grid/Mission_3/select_button"};
  // Gold is picked around the first step's price of 60: 59 is just too little, 100 is enough. In
  // the "Attack dearer" row Attack's 69 is affordable too, so HP wins by being cheaper at 60. The
  // rows with a window in the way include some with plenty of gold, to show that closing the
  // window comes before buying.
  const Case cases[] = {
      {"an upgrade is affordable: open the panel", kMainMenu, Facts(100, 5, 1, 1, 1), "mainMenu/MainMenu_Upgrade"},
      {"level 1 cannot upgrade: missions", kMainMenu, Facts(1000, 1, 1, 1, 1), "MainMenu_Mission"},
      {"too little gold: missions", kMainMenu, Facts(59, 5, 1, 1, 1), "MainMenu_Mission"},
      {"refused on this visit: missions", kMainMenu, refused, "MainMenu_Mission"},
      {"panel open: the cheapest row (Attack wins the tie)", kUpgradePanel, Facts(100, 5, 1, 1, 1),
       "allAbilityGroup/Attack/Upgrade_button"},
      {"Attack dearer: HP", kUpgradePanel, Facts(100, 5, 2, 1, 1), "allAbilityGroup/HP/Upgrade_button"},
      {"Attack and HP at the player's level: Energy", kUpgradePanel, Facts(100, 3, 3, 3, 2),
       "allAbilityGroup/Energy/Upgrade_button"},
      {"nothing left to buy: close the panel", kUpgradePanel, Facts(10, 5, 1, 1, 1), "mainMenu_Upgrade/Window/MainMenu_Close"},
      {"mini shop in the way", With(kMainMenu, {"HomeCanvas/MiniShop/Board/MainMenu_MiniShop_Close"}),
       Facts(1000, 5, 1, 1, 1), "MiniShop/Board/MainMenu_MiniShop_Close"},
      {"free item in the way", With(kMainMenu, {"HomeCanvas/freeItem/Board/ViewOffer", "HomeCanvas/freeItem/Board/CloseButton"}),
       Facts(0, 1, 1, 1, 1), "freeItem/Board/CloseButton"},
      {"shop open", With(kMainMenu, {"HomeCanvas/mainMenu_ItemShop/Window/MainMenu_Close"}), Facts(0, 1, 1, 1, 1),
       "mainMenu_ItemShop/Window/MainMenu_Close"},
      {"selection view", {"HomeCanvas/selectChar_TopLeft/SelectChar_Back", "HomeCanvas/selectChar_BottomMid/SelectThisCharacter"},
       Facts(1000, 5, 1, 1, 1), "SelectThisCharacter"},
      {"mission list: the highest open", missionList, Facts(0, 1, 1, 1, 1), "Mission_3/select_button"},
      {"mission list: the planned one", missionList, second, "Mission_2/select_button"},
      {"camera gliding: nothing to press", {}, Facts(1000, 5, 1, 1, 1), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string press = AutopilotHome::NextPress(c.screen, c.facts);
    // "Wait" is compared directly, because EndsWith returns false for an empty ending.
    if (c.expected.empty()) EXPECT_EQ(press, "");
    else EXPECT_TRUE(AutopilotPath::EndsWith(press, c.expected)) << press;
  }
}

// ChooseMission returns the mission to play and, when that is a stopover for gaining levels, the
// level to farm to; 0 means the mission is played for its own sake. The farming rows fall back to
// the mission before the highest open one.
TEST(AutopilotHome, PutsADuelOffUntilThePlayerIsNearTheBossLevel) {
  struct Case {
    const char* name;
    std::vector<int> open;
    int level;
    // Mission number to the player's level when that duel was lost. {3, 19} asks for 19 + 2 = 21
    // before the next try, and once mission 4 is open the entry for 3 no longer matters.
    std::map<int, int> lostDuels;
    int mission;
    int farmUntil;
  };
  const Case cases[] = {
      {"fresh profile", {1}, 1, {}, 1, 0},
      {"mission 2's opponents start at level 11: farm mission 1 to 10 first", {1, 2}, 1, {}, 1, 10},
      {"player 10: mission 2", {1, 2}, 10, {}, 2, 0},
      {"duel at boss level 20, player 10: farm mission 2", {1, 2, 3}, 10, {}, 2, 18},
      {"player 18: the duel", {1, 2, 3}, 18, {}, 3, 0},
      {"lost the duel at 19: farm two levels", {1, 2, 3}, 19, {{3, 19}}, 2, 21},
      {"and then try again", {1, 2, 3}, 21, {{3, 19}}, 3, 0},
      {"the farm stops at its opponents' reach", {1, 2, 3}, 23, {{3, 25}}, 3, 0},
      {"after the duel, the next mission", {1, 2, 3, 4}, 20, {{3, 19}}, 4, 0},
      {"after a duel there is nothing to farm (it has no enemies): played as it is", {1, 2, 3, 4}, 5, {}, 4, 0},
      {"nothing open", {}, 5, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AutopilotMissionPlan plan = AutopilotHome::ChooseMission(c.open, c.level, c.lostDuels);
    EXPECT_EQ(plan.mission, c.mission);
    EXPECT_EQ(plan.farmUntilLevel, c.farmUntil);
  }
}

// Endings count only from a slash or from the start of the path, so "MyMenu/Close" does not pass
// for "Menu/Close". MissionNumber gives 0 for whatever is not a numbered Mission_ entry followed
// by select_button, including a locked one.
TEST(AutopilotPath, MatchesWholeNamesAndReadsMissionEntries) {
  EXPECT_TRUE(AutopilotPath::EndsWith("Canvas/Menu/Close", "Menu/Close"));
  EXPECT_TRUE(AutopilotPath::EndsWith("Close", "Close"));
  EXPECT_FALSE(AutopilotPath::EndsWith("Canvas/MyMenu/Close", "Menu/Close"));
  EXPECT_FALSE(AutopilotPath::EndsWith("Canvas/Menu/Close", ""));
  EXPECT_TRUE(AutopilotPath::HasName("A/freeItem/B", "freeItem"));
  EXPECT_FALSE(AutopilotPath::HasName("A/freeItems/B", "freeItem"));
  EXPECT_EQ(AutopilotPath::MissionNumber("X/Grid/Mission_12/select_button"), 12);
  EXPECT_EQ(AutopilotPath::MissionNumber("Mission_3/select_button"), 3);
  EXPECT_EQ(AutopilotPath::MissionNumber("X/Mission_3/lock_button"), 0);
  EXPECT_EQ(AutopilotPath::MissionNumber("X/Mission_x/select_button"), 0);
  EXPECT_EQ(AutopilotPath::MissionNumber("X/Mission_/select_button"), 0);
  EXPECT_EQ(AutopilotPath::MissionNumber("X/MyMission_3/select_button"), 0);
}

// The real Home scene, with the battle replaced by an empty scene that only tells that it was reached.
class AutopilotOnHome : public ::testing::Test {
protected:
  // The store is installed before a test loads Home, so the values a test writes into it are the
  // profile the scene starts from. The autopilot is attached here but stays idle until
  // SetOn(true).
  void SetUp() override {
    fw::InstallStore(&store);
    StaticStatus_ResetPlainFields();
    fw::Input::Reset();
    fw::Engine::RegisterScene("Fenwold_Home", content::BuildHomeScene);
    // Mission 2 arrives at this scene too, so reaching it does not tell which mission was started;
    // the tests read missionNumber for that.
    fw::Engine::RegisterScene("Fenwold_Play_1", [](fw::Engine& e) { e.CreateObject("BattleStandIn"); });
    engine.AddSystem(&autopilot);
  }
  // The engine shuts down while the store is still installed. The global pointer is then cleared
  // before the fixture, which owns the store, is destroyed.
  void TearDown() override {
    engine.Shutdown();
    fw::InstallStore(nullptr);
  }
  // Frames until the battle scene is reached (at most `maxFrames`); false if it never is.
  bool PlayUntilBattle(int maxFrames) {
    // At 80 frames a second, a limit of 80 * 60 allows one minute of game time.
    for (int i = 0; i < maxFrames; ++i) {
      engine.RunFrame(1.0f / 80.0f);
      if (engine.sceneName() == "Fenwold_Play_1") return true;
    }
    return false;
  }
  fw::MemoryStore store;
  fw::Engine engine;
  Autopilot autopilot;
};

// Level 10 is the lowest at which mission 2 is played rather than mission 1 farmed, as in the
// ChooseMission table, and the cleared mission 1 is what opens it.
TEST_F(AutopilotOnHome, UpgradesUntilTheGoldRunsOutThenStartsTheHighestMission) {
  store.SetInt("checkFirstPlayGame", 1);
  store.SetInt("NowPlayer.nowLevel", 10);
  store.SetFloat("nowGold", 700.0f);
  store.SetInt("StaticStatus_Mission1.isCleared", 1);
  ASSERT_TRUE(engine.LoadSceneNow("Fenwold_Home"));
  autopilot.SetOn(true);
  ASSERT_TRUE(PlayUntilBattle(80 * 60)) << "phase: " << autopilot.Describe().dump();

  // Cheapest first: every ability to 2 (3 × 60), to 3 (3 × 69), to 4 (3 × 79) = 624; the next step (91) is
  // out of reach with 76 left, although the player's level would allow it.
  EXPECT_EQ(StaticStatus_Player::Ability_Attack.level, 4);
  EXPECT_EQ(StaticStatus_Player::Ability_HP.level, 4);
  EXPECT_EQ(StaticStatus_Player::Ability_Energy.level, 4);
  EXPECT_DOUBLE_EQ(static_cast<double>(StaticStatus_Game::nowGold), 76.0);
  // Three abilities, three steps each.
  EXPECT_EQ(autopilot.upgrades(), 9);
  EXPECT_EQ(StaticStatus_Mission::NowMission.missionNumber, 2) << "mission 1 cleared: mission 2 is the highest open";
  EXPECT_EQ(autopilot.missionsStarted(), 1);
}

// Here the level is the limit, not the gold: each ability takes two steps, from 1 to 3, and the
// autopilot must still leave the panel with most of its gold unspent.
TEST_F(AutopilotOnHome, StopsAtThePlayersLevelAndLeavesTheRestOfTheGold) {
  store.SetInt("checkFirstPlayGame", 1);
  store.SetInt("NowPlayer.nowLevel", 3);
  store.SetFloat("nowGold", 100000.0f);
  ASSERT_TRUE(engine.LoadSceneNow("Fenwold_Home"));
  autopilot.SetOn(true);
  ASSERT_TRUE(PlayUntilBattle(80 * 60));
  for (const auto* a : {&StaticStatus_Player::Ability_Attack, &StaticStatus_Player::Ability_HP,
                        &StaticStatus_Player::Ability_Energy})
    EXPECT_EQ(a->level, 3) << "an ability never passes the player's level";
  // 100000 - 387 = 99613. Whole amounts of this size are exact in a float, so comparing for
  // equality works.
  EXPECT_DOUBLE_EQ(static_cast<double>(StaticStatus_Game::nowGold), 100000.0 - 3 * (60.0 + 69.0));
  EXPECT_EQ(StaticStatus_Mission::NowMission.missionNumber, 1);
}

TEST_F(AutopilotOnHome, ClosesTheMiniShopThatEveryFourthDefeatOpens) {
  store.SetInt("checkFirstPlayGame", 1);
  // Set after SetUp has reset the static fields and before the scene loads, since the scene acts
  // on it when it starts.
  StaticStatus_Game::dieCount = 4;
  ASSERT_TRUE(engine.LoadSceneNow("Fenwold_Home"));
  // One frame with the autopilot still off, so the open shop can be checked before anything closes
  // it.
  engine.RunFrame(1.0f / 80.0f);
  const fw::GameObject* miniShop = engine.Find("MiniShop");
  ASSERT_TRUE(miniShop && miniShop->activeInHierarchy()) << "the scene opens it on return";
  autopilot.SetOn(true);
  std::vector<std::string> pressed;
  // Steps the frames itself instead of calling PlayUntilBattle, because the last press has to be
  // read after each one.
  for (int i = 0; i < 80 * 60 && engine.sceneName() != "Fenwold_Play_1"; ++i) {
    engine.RunFrame(1.0f / 80.0f);
    // Records a path only when it differs from the previous entry; otherwise the same press would
    // be added again on every frame until the next one.
    if (pressed.empty() || pressed.back() != autopilot.hands().lastPress()) pressed.push_back(autopilot.hands().lastPress());
  }
  EXPECT_EQ(engine.sceneName(), "Fenwold_Play_1");
  // Has to stop the test here, as front() on an empty vector is undefined.
  ASSERT_FALSE(pressed.empty());
  EXPECT_TRUE(AutopilotPath::EndsWith(pressed.front(), "MainMenu_MiniShop_Close")) << pressed.front();
}

// The profile could afford upgrades (700 gold, level 5, abilities at 1), so the lack of presses
// comes from the switch and not from having nothing to do.
TEST_F(AutopilotOnHome, DoesNothingWhileOff) {
  store.SetInt("checkFirstPlayGame", 1);
  store.SetInt("NowPlayer.nowLevel", 5);
  store.SetFloat("nowGold", 700.0f);
  ASSERT_TRUE(engine.LoadSceneNow("Fenwold_Home"));
  EXPECT_FALSE(PlayUntilBattle(80 * 5));
  EXPECT_EQ(autopilot.hands().presses(), 0);
  EXPECT_EQ(StaticStatus_Player::Ability_Attack.level, 1);
}

} // namespace
