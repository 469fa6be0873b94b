// The Home controller's entry points: what they change in the saved progress, and which panel refreshes
// they ask for (a panel that is absent is skipped; one that is present is called by name).
#include "channel/Constant.h"
#include "channel/RewardNode.h"
#include "content/scenes/HomeScene.h"
#include "home/DinoHome_GameController.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/store/MemoryStore.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResetPlainFields.h"
#include "state/StaticStatus_ResultPlayerAbility.h"
#include "state/Utility_Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for every panel: records the operations called on it by name.
class PanelProbe : public fw::Behaviour<PanelProbe> {
public:
  // Handler names in the order they were called, with the argument after a colon where there is
  // one. Several tests compare the whole list, so an extra, missing or reordered refresh fails
  // them.
  std::vector<std::string> calls;
  void Record(const std::string& what) { calls.push_back(what); }
  void SetAllAbilityLabel() { Record("SetAllAbilityLabel"); }
  void SetExpLabel() { Record("SetExpLabel"); }
  void CheckUpgradeAbility() { Record("CheckUpgradeAbility"); }
  void SetNotification() { Record("SetNotification"); }
  void UseGoldEffect() { Record("UseGoldEffect"); }
  void UseGemEffect() { Record("UseGemEffect"); }
  void SpawnBuyEffect(std::string text) { Record("SpawnBuyEffect:" + text); }
  void SpawnGoldEffect() { Record("SpawnGoldEffect"); }
  void SetSelectCharacter() { Record("SetSelectCharacter"); }
  void SetText(std::string text) { Record("SetText:" + text); }
  // The controller reaches a panel by these strings, not through the C++ type, so each string has
  // to match the name the controller sends.
  static void DeclareMessages(fw::MessageTableBuilder<PanelProbe>& t) {
    t.Add("SetAllAbilityLabel", &PanelProbe::SetAllAbilityLabel);
    t.Add("SetExpLabel", &PanelProbe::SetExpLabel);
    t.Add("CheckUpgradeAbility", &PanelProbe::CheckUpgradeAbility);
    t.Add("SetNotification", &PanelProbe::SetNotification);
    t.Add("UseGoldEffect", &PanelProbe::UseGoldEffect);
    t.Add("UseGemEffect", &PanelProbe::UseGemEffect);
    t.Add("SpawnBuyEffect", &PanelProbe::SpawnBuyEffect);
    t.Add("SpawnGoldEffect", &PanelProbe::SpawnGoldEffect);
    t.Add("SetSelectCharacter", &PanelProbe::SetSelectCharacter);
    t.Add("SetText", &PanelProbe::SetText);
  }
};

// Loads the real Home scene with one probe added. The probe stays unconnected until a test calls
// WirePanels, so a test can also choose to run with the panels absent.
class HomeController : public ::testing::Test {
protected:
  void SetUp() override {
    fw::InstallStore(&store);
    StaticStatus_ResetPlainFields();
    Constant::Reset();
    fw::Input::Reset();
    // The registration is static while the builder captures this fixture, so it is repeated for
    // each test. `panel` is filled in only when the scene is loaded below.
    fw::Engine::RegisterScene("HomeTest", [this](fw::Engine& e) {
      content::BuildHomeScene(e);
      panel = &e.CreateObject("Panels").AddComponent<PanelProbe>();
    });
    engine.LoadSceneNow("HomeTest");
    controller = engine.FindObjectOfType<DinoHome_GameController>();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
    // `controller` without checking it.
    ASSERT_NE(controller, nullptr);
  }
  void TearDown() override { fw::InstallStore(nullptr); }
  // All five references point to the same probe. Its list is therefore one sequence across the
  // panels and shows the order between them as well.
  void WirePanels() {
    controller->buttonController = *panel;
    controller->notificationController = *panel;
    controller->goldGemBuyEffectController = *panel;
    controller->selectCharacterController = *panel;
    controller->showGold_text = *panel;
  }
  // Declared before the engine so that it is destroyed after it.
  fw::MemoryStore store;
  fw::Engine engine;
  DinoHome_GameController* controller = nullptr;
  PanelProbe* panel = nullptr;
};

TEST_F(HomeController, AbilityUpgradeChargesTheOldPriceAndRefreshesThePanels) {
  WirePanels();
  StaticStatus_Game::nowGold = 100.0;
  controller->AbilityButton_Upgrade("HP");
  EXPECT_EQ(StaticStatus_Player::Ability_HP.level, 2);
  // The price at level 1 is 60, so 100 - 60 leaves 40. Charging the new price of 69 would leave
  // 31.
  EXPECT_EQ(static_cast<double>(StaticStatus_Game::nowGold), 40.0);
  EXPECT_EQ(StaticStatus_Player::Ability_HP.costUpgrade, 69.0) << "the price of the next level";
  EXPECT_EQ(StaticStatus_ResultPlayerAbility::resultHP, 105.0);
  EXPECT_EQ(panel->calls, (std::vector<std::string>{"UseGoldEffect", "SetAllAbilityLabel", "CheckUpgradeAbility",
                                                   "SetNotification"}));
  panel->calls.clear();
  // An unknown ability name costs nothing, yet the labels are still refreshed. The missing
  // UseGoldEffect at the front is what tells this apart from a paid upgrade.
  controller->AbilityButton_Evolve("Nonsense");
  EXPECT_EQ(static_cast<double>(StaticStatus_Game::nowGold), 40.0);
  EXPECT_EQ(panel->calls.front(), "SetAllAbilityLabel") << "nothing was paid, so the gold does not animate";
}

TEST_F(HomeController, PanelsThatTheSceneLacksAreSkipped) {
  StaticStatus_Game::nowGold = 1000.0;
  controller->AbilityButton_Ultimate("Attack");
  controller->ExpButton_Upgrade();
  controller->BuyGoldPack("moreGold_pack1");
  controller->NextSelectCharacter();
  // The probe is in the scene but not wired, so an empty list means the controller uses only its
  // own references. The levels below still rise from 1 to 2: an absent panel does not stop the
  // purchase itself.
  EXPECT_TRUE(panel->calls.empty());
  EXPECT_EQ(StaticStatus_Player::Ability_Attack.level, 2);
  EXPECT_EQ(StaticStatus_Player::NowPlayer.nowLevel, 2);
}

TEST_F(HomeController, LevelPurchaseDropsExperienceAndRefreshes) {
  WirePanels();
  // Experience already collected towards the next level is lost on a purchase, not carried over:
  // 20 becomes 0.
  StaticStatus_Player::NowPlayer.nowExp = 20.0;
  controller->ExpButton_Ultimate();
  EXPECT_EQ(StaticStatus_Player::NowPlayer.nowLevel, 2);
  EXPECT_EQ(static_cast<double>(StaticStatus_Player::NowPlayer.nowExp), 0.0);
  EXPECT_EQ(StaticStatus_Player::NowPlayer.maxExp, 34.0);
  EXPECT_EQ(StaticStatus_ResultPlayerAbility::resultHP, 105.0);
  EXPECT_EQ(panel->calls, (std::vector<std::string>{"SetExpLabel", "SetAllAbilityLabel", "UseGemEffect",
                                                   "CheckUpgradeAbility", "SetNotification"}));
}

TEST_F(HomeController, GoldPackBannerOnlyForGoldPacks) {
  WirePanels();
  controller->BuyGoldPack("moreGold_pack2");
  // The balance starts at 0, so 300 is the pack's whole yield and has to agree with the amount in
  // the banner text.
  EXPECT_EQ(static_cast<double>(StaticStatus_Game::nowGold), 300.0);
  EXPECT_EQ(panel->calls, (std::vector<std::string>{"SpawnBuyEffect:RECEIVE 300 GOLD", "SpawnGoldEffect",
                                                   "UseGemEffect", "CheckUpgradeAbility", "SetNotification"}));
  panel->calls.clear();
  controller->BuyGoldPack("cannotBuy");
  EXPECT_EQ(panel->calls, (std::vector<std::string>{"CheckUpgradeAbility", "SetNotification"}));
  // The fallback of -1 tells a missing key from a stored zero: getting 0 means "Gem" is really in
  // the store.
  EXPECT_EQ(store.GetFloat("Gem", -1.0f), 0.0f);
}

TEST_F(HomeController, BalancesShowTheShortNumberForm) {
  WirePanels();
  StaticStatus_Game::nowGold = 1234567.0;
  controller->SetShowGoldGem();
  // 1234567 / 1000000 is 1.234567, shown with two decimals and the suffix M.
  EXPECT_EQ(controller->shownGold, "1.23M");
  EXPECT_EQ(controller->shownGem, "0");
  // WirePanels connects only the gold text, so the last call recorded is the gold one even though
  // both balances are refreshed.
  EXPECT_EQ(panel->calls.back(), "SetText:1.23M");
}

// With two characters the index goes 0, 1, 0 forwards, and one step back from 0 lands on 1, so
// both ends wrap.
TEST_F(HomeController, CharacterBrowsingWrapsAndRedraws) {
  WirePanels();
  controller->NextSelectCharacter();
  EXPECT_EQ(StaticStatus_Player::SelectCharacter.nowCharacterIndex, 1);
  EXPECT_FALSE(StaticStatus_Player::SelectCharacter.isUnlock);
  controller->NextSelectCharacter();
  EXPECT_EQ(StaticStatus_Player::SelectCharacter.nowCharacterIndex, 0);
  controller->BackSelectCharacter();
  EXPECT_EQ(StaticStatus_Player::SelectCharacter.nowCharacterIndex, 1);
  EXPECT_EQ(std::count(panel->calls.begin(), panel->calls.end(), "SetSelectCharacter"), 3);
}

TEST_F(HomeController, SecondCharacterOfferWaitsForTheLatestWatchedVideo) {
  // The test hands this panel to nobody; its object name is the only link, so the literal must
  // stay exactly as it is.
  fw::GameObject& unlockPanel = engine.CreateObject("解锁恐龙界面");
  RewardNode& receiver = RewardNode::Create(engine);

  // Without a channel library the video is granted at once.
  controller->BuyGemPack("ultimateCharacter");
  EXPECT_TRUE(StaticStatus_Player::Character_2.isUnlock);
  EXPECT_FALSE(unlockPanel.activeSelf());

  // A channel that reports later: nothing until "RewardSuccess" arrives, and it pays once.
  StaticStatus_Player::Character_2.isUnlock = false;
  // The first grant hid the panel. It is shown again so that the second hiding can be observed.
  unlockPanel.SetActive(true);
  Constant::Settings later;
  // In this mode a request stays pending until the receiver gets its message. It remains set for
  // the rest of the test, which gives the last check its meaning: a video request would be left
  // pending.
  later.video = Constant::VideoMode::Report;
  Constant::Configure(later);
  controller->BuyGemPack("ultimateCharacter");
  EXPECT_FALSE(StaticStatus_Player::Character_2.isUnlock);
  receiver.gameObject().SendMessage("RewardSuccess");
  EXPECT_TRUE(StaticStatus_Player::Character_2.isUnlock);
  EXPECT_FALSE(unlockPanel.activeSelf());
  EXPECT_FALSE(Constant::HasPendingVideo());

  // Only the latest request is rewarded.
  int first = 0, second = 0;
  // The second request replaces the first, whose callback is dropped. The first message runs and
  // clears the second callback, so the repeated message finds nothing to pay and the counts stay 0
  // and 1.
  Constant::openVideo([&] { ++first; });
  Constant::openVideo([&] { ++second; });
  receiver.gameObject().SendMessage("RewardSuccess");
  receiver.gameObject().SendMessage("RewardSuccess");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  controller->BuyGemPack("moreGold_pack1");
  EXPECT_FALSE(Constant::HasPendingVideo()) << "other packs ask for no video";
}

TEST_F(HomeController, DeleteKeyWipesTheStoreWhileTheReceiverExists) {
  fw::InputSystem input;
  engine.AddSystem(&input);
  RewardNode::Create(engine);
  StaticStatus_Game::nowGold = 50.0;
  // One frame runs with the receiver in place before the key is queued; the tap is then handled in
  // the next frame.
  engine.RunFrame(0.0125f);
  fw::Input::QueueKeyTap("Delete");
  engine.RunFrame(0.0125f);
  EXPECT_TRUE(store.List().empty());
  // The 50 assigned above reads back as 0, so the balance follows the store and is not kept in a
  // separate copy.
  EXPECT_EQ(static_cast<double>(StaticStatus_Game::nowGold), 0.0);
  // `input` is local while the engine is a fixture member that outlives it, so it has to be taken
  // out before the test returns.
  engine.RemoveSystem(&input);
}

} // namespace
