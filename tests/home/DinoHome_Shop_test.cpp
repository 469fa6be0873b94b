// The shop as built for the Home scene (the test scene with the real main menu): gold packs, the gem panel,
// the ultimate-character offer, the balance effects and the free gold, driven through their buttons.
#include "channel/Constant.h"
#include "channel/RewardCoin.h"
#include "channel/RewardNode.h"
#include "content/home/ShopPanels.h"
#include "home/DinoHome_BuyGoldButtonController.h"
#include "home/DinoHome_GameController.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResetPlainFields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the shop in a scene built by the game's own panel builders and mostly drives it by pressing
// buttons found by their path below the canvas. Results are read from what the player would see,
// from the static balances and from the in-memory store. A test that needs a stored value writes
// it first and then calls Start, which loads the scene and runs one frame. Video rewards are held
// back by a channel setting, so the state before and after the report can both be checked.
constexpr float kFrame = 1.0f / 80.0f;

class ShopScreen : public ::testing::Test {
protected:
  // The scene is only registered here. Loading waits for Start, so a test can still put values in
  // the store or the static fields.
  void SetUp() override {
    fw::InstallStore(&store);
    StaticStatus_ResetPlainFields();
    Constant::Reset();
    fw::Input::Reset();
    fw::Engine::RegisterScene("ShopScreenTest", content::home::BuildShopTestScene);
  }
  // Constant is reset here as well, so a video mode set by one test does not carry over into the
  // next.
  void TearDown() override {
    engine.Shutdown();
    fw::InstallStore(nullptr);
    Constant::Reset();
  }

  // Loads the scene with a stored profile and runs its first frame (every Start).
  void Start(int level = 1) {
    // Both keys must be in the store before the load. Calling Start again replaces the scene, so
    // objects fetched earlier must be looked up again.
    store.SetInt("checkFirstPlayGame", 1);
    store.SetInt("NowPlayer.nowLevel", level);
    // A failed ASSERT leaves only this function; the test that called Start goes on.
    ASSERT_TRUE(engine.LoadSceneNow("ShopScreenTest"));
    controller = engine.FindObjectOfType<DinoHome_GameController>();
    ASSERT_NE(controller, nullptr);
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
  }
  // The object at `path` below the canvas, shown or not.
  fw::GameObject& At(const std::string& path) {
    fw::GameObject* canvas = engine.Find("Canvas");
    fw::GameObject* o = canvas ? canvas->Find(path) : nullptr;
    // Throwing makes a mistyped path fail the test with its name, where a null pointer would crash
    // the run.
    if (!o) throw std::runtime_error("no object Canvas/" + path);
    return *o;
  }
  // Looks at the whole parent chain, so an active button inside a closed panel counts as hidden.
  bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
  std::string TextAt(const std::string& path) { return At(path).GetComponent<fw::Text>()->text; }
  // Presses the button at `path` as a player would; false when it is hidden or not interactable.
  bool Press(const std::string& path) {
    fw::Button* b = At(path).GetComponent<fw::Button>();
    // An object without a Button gives false too, while a path that does not exist throws in At.
    return b && b->Click();
  }

  fw::MemoryStore store;
  fw::Engine engine;
  DinoHome_GameController* controller = nullptr;
};

// Both prefixes end in a slash, so an object's name can be appended directly.
constexpr const char* kGoldPage = "mainMenu_ItemShop/GoldPage/Viewport/Content/";
constexpr const char* kOfferPage = "mainMenu_ItemShop/OfferPage/Viewport/Content/";

TEST_F(ShopScreen, EveryGoldPackOpensTheGemPanelAndChangesNoBalance) {
  Start();
  for (const char* pack : {"moreGold_pack1", "moreGold_pack2", "moreGold_pack3"}) {
    SCOPED_TRACE(pack);
    ASSERT_TRUE(Press("mainMenu/MainMenu_Shop"));
    // The gem panel must be closed before each press, or the check after it would prove nothing.
    ASSERT_FALSE(Shown("MiniShop"));
    ASSERT_TRUE(Press(std::string(kGoldPage) + pack));
    EXPECT_TRUE(Shown("MiniShop"));
    EXPECT_EQ(TextAt("MiniShop/Board/Balance/showMiniGem_text"), "0");
    EXPECT_EQ(static_cast<double>(StaticStatus_Game::nowGold), 0.0);
    EXPECT_EQ(StaticStatus_Game::valueGoldReward, 9.0) << "no pack was granted";
    // A missing key shows that no gold was saved at all, which a stored zero would not.
    EXPECT_FALSE(store.HasKey("nowGold"));
    EXPECT_FALSE(Shown("FadeEffectShowText/Banner")) << "no reward banner";
    ASSERT_TRUE(Press("MiniShop/Board/MainMenu_MiniShop_Close"));
    EXPECT_FALSE(Shown("MiniShop"));
    EXPECT_TRUE(Shown("mainMenu_ItemShop")) << "the shop stays open under the gem panel";
  }
  // The gem balance's "+" opens it too.
  ASSERT_TRUE(Press("show_Gem/MainMenu_MiniShop"));
  EXPECT_TRUE(Shown("MiniShop"));
}

// The shop's effects go through the shared spawner: a press pops a sparkle over the card, gone 1.5 s later.
TEST_F(ShopScreen, APressPopsASparkleOverTheCardThroughTheSharedSpawner) {
  Start();
  ASSERT_TRUE(Press("mainMenu/MainMenu_Shop"));
  fw::GameObject& card = At(std::string(kGoldPage) + "moreGold_pack2");
  // A new child is added at the end, so the old count is also the index of the sparkle.
  const size_t children = card.childCount();
  ASSERT_TRUE(Press(std::string(kGoldPage) + "moreGold_pack2"));
  ASSERT_EQ(card.childCount(), children + 1);
  fw::GameObject* sparkle = card.child(children);
  EXPECT_EQ(sparkle->name, "ButtonEffect");
  EXPECT_TRUE(sparkle->activeInHierarchy());
  // The reference turns false once the object is destroyed, which the raw pointer could not show.
  const fw::ObjectRef ref(sparkle);
  // 100 frames are 1.25 s, still inside the 1.5 s; the 30 after them bring it to 1.625 s, just
  // past it.
  Frames(100);
  EXPECT_TRUE(ref);
  Frames(30);
  EXPECT_FALSE(ref) << "removed 1.5 s after it appeared";
}

TEST_F(ShopScreen, CannotBuyDoesNothingAtAll) {
  Start();
  auto* buyer = At("mainMenu_ItemShop/GoldPage").GetComponent<DinoHome_BuyGoldButtonController>();
  ASSERT_NE(buyer, nullptr);
  // Called directly, since this name belongs to no pack button pressed in these tests. Unlike a
  // pack that costs too much, it must not open the gem panel either.
  buyer->BuyGoldPack("cannotBuy");
  EXPECT_FALSE(Shown("MiniShop"));
  EXPECT_FALSE(store.HasKey("Gem")) << "not even the gem charge";
}

TEST_F(ShopScreen, PackTextsFollowThePlayerLevel) {
  struct Case {
    int level;
    const char* texts[3];
  } cases[] = {
      {1, {"Receive 120gold immediately", "Receive 300gold immediately", "Receive 480gold immediately"}},
      {10, {"Receive 360gold immediately", "Receive 900gold immediately", "Receive 1.44Kgold immediately"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The level comes from the stored profile, so each case loads the scene afresh.
    Start(c.level);
    Press("mainMenu/MainMenu_Shop");
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(TextAt(std::string(kGoldPage) + "moreGold_pack" + std::to_string(i + 1) + "/showText"), c.texts[i]);
  }
}

TEST_F(ShopScreen, GoldPackRewardShowsBannerFlyingTextAndBalance) {
  Start();
  controller->BuyGoldPack("moreGold_pack1"); // what a pack does once gems suffice
  EXPECT_EQ(TextAt("show_Gold/showGold_text"), "120");
  EXPECT_EQ(TextAt("show_Gem/showGem_text"), "0");
  EXPECT_TRUE(Shown("FadeEffectShowText/Banner"));
  EXPECT_EQ(TextAt("FadeEffectShowText/Banner/Text"), "RECEIVE 120 GOLD");
  // One flying copy of the hidden template, reading "+120", gone after half a second.
  fw::GameObject& gold = At("show_Gold");
  std::vector<fw::GameObject*> flying;
  // The template has the same name as its copies but stays inactive, so the activeSelf check
  // leaves it out.
  for (fw::GameObject* child : gold.children())
    if (child->name == "GoldText" && child->activeSelf()) flying.push_back(child);
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_EQ(flying[0]->GetComponent<fw::Text>()->text, "+120");
  EXPECT_EQ(At("show_Gold/Gold_Mark").childCount(), 1u) << "the sparkle on the gold icon";
  fw::ObjectRef copy = *flying[0];
  // 48 frames are 0.6 s, past the half second of the flying text. The sparkle on the icon must be
  // gone by then too.
  Frames(48);
  EXPECT_FALSE(copy) << "removed after 0.5 s";
  EXPECT_EQ(At("show_Gold/Gold_Mark").childCount(), 0u);
  EXPECT_FALSE(At("show_Gold/GoldText").activeSelf()) << "the template itself stays hidden";
  // The banner plays its animation (the engine's animation step) and hides itself at its end.
  fw::AnimationSystem animation(engine);
  // The system is added only now, so the banner's animation has not advanced during the checks
  // above. The 200 frames give it 2.5 s to finish.
  engine.AddSystem(&animation);
  Frames(200);
  EXPECT_FALSE(Shown("FadeEffectShowText/Banner"));
  // The system is a local of this test, so the engine must let go of it before it is destroyed.
  engine.RemoveSystem(&animation);
}

TEST_F(ShopScreen, UltimateCharacterOfferUnlocksOnceAndThenReadsSoldOut) {
  Start();
  fw::GameObject& unlockPanel = content::home::BuildUnlockCharacterPanel(engine, *engine.Find("Canvas"), *controller);
  Press("mainMenu/MainMenu_Shop");
  Press("mainMenu_ItemShop/Frame/Board/MainMenu_GemItemShop");
  const std::string offer = std::string(kOfferPage) + "ultimateCharacter/";
  EXPECT_FALSE(Shown(offer + "SoldOut"));

  // A channel that reports later: nothing until the video was watched.
  Constant::Settings later;
  // In this mode a press only leaves a video pending, and the reward waits until success is
  // reported.
  later.video = Constant::VideoMode::Report;
  Constant::Configure(later);
  RewardNode& receiver = RewardNode::Create(engine);
  ASSERT_TRUE(Press(offer + "Buy"));
  EXPECT_FALSE(StaticStatus_Player::Character_2.isUnlock);
  // Plays the part of the channel reporting a watched video; the unlock has to follow from this
  // message alone.
  receiver.gameObject().SendMessage("RewardSuccess");

  EXPECT_TRUE(StaticStatus_Player::Character_2.isUnlock);
  EXPECT_EQ(store.GetInt("StaticStatus_Player.Character_2", 0), 1);
  EXPECT_FALSE(Shown(offer + "Buy"));
  EXPECT_TRUE(Shown(offer + "Choose"));
  // Index 1 is Character_2: the selection cursor moves to it, while the character being played
  // stays at index 0.
  EXPECT_EQ(StaticStatus_Player::SelectCharacter.nowCharacterIndex, 1);
  EXPECT_TRUE(StaticStatus_Player::SelectCharacter.isUnlock);
  EXPECT_FALSE(unlockPanel.activeSelf());
  EXPECT_EQ(StaticStatus_Player::NowPlayer.nowCharacterIndex, 0) << "chosen on the selection screen, not here";

  // Shown again: sold out; its button asks for no further video.
  Press("mainMenu_ItemShop/Frame/Board/MainMenu_GoldItemShop");
  Press("mainMenu_ItemShop/Frame/Board/MainMenu_GemItemShop");
  EXPECT_TRUE(Shown(offer + "SoldOut"));
  EXPECT_EQ(TextAt(offer + "SoldOut/Text"), "SOLD OUT") << "the caption shown on the card";
  // The button was hidden by the unlock, so it is forced back on to let the press reach its
  // handler. A new request would stay pending in this video mode and show in the check below.
  At(offer + "Buy").SetActive(true);
  Press(offer + "Buy");
  EXPECT_FALSE(Constant::HasPendingVideo());
}

TEST_F(ShopScreen, MiniShopOpensOnReturnAfterEveryFourthDefeat) {
  struct Case {
    int dieCount;
    bool opens;
  } cases[] = {{0, false}, {1, false}, {3, false}, {4, true}, {5, false}, {8, true}, {12, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dieCount);
    // The count is a static field and survives the load. Zero divides by four as well but must not
    // open the panel.
    StaticStatus_Game::dieCount = c.dieCount; // the battle adds one per defeat before returning Home
    Start();
    EXPECT_EQ(Shown("MiniShop"), c.opens);
    EXPECT_FALSE(Shown("mainMenu_ItemShop"));
  }
}

TEST_F(ShopScreen, FreeGoldPaysLevelTimesAThousandAfterTheVideo) {
  // Written before Start so that the load picks it up as the balance. At level 7 the video adds 7
  // * 1000, giving 7005, shown as 7.00K.
  store.SetFloat("nowGold", 5.0f);
  Start(7);
  Constant::Settings later;
  later.video = Constant::VideoMode::Report;
  Constant::Configure(later);
  ASSERT_TRUE(Press("show_Gold/RewardCoin"));
  EXPECT_EQ(static_cast<double>(StaticStatus_Game::nowGold), 5.0) << "no reward before the video was watched";
  Constant::OnRewardSuccess();
  EXPECT_EQ(static_cast<double>(StaticStatus_Game::nowGold), 7005.0);
  EXPECT_EQ(controller->shownGold, "7.00K");
  EXPECT_EQ(TextAt("show_Gold/showGold_text"), "7.00K");
  EXPECT_FALSE(Shown("show_Gold/RewardCoin")) << "the offer hides itself once paid";
  // A hidden button refuses the click, so the same offer cannot be paid a second time.
  EXPECT_FALSE(Press("show_Gold/RewardCoin"));
}

TEST(RewardCoinAlone, PaysWithoutAHomeControllerAndListensOnlyWhileShown) {
  fw::MemoryStore store;
  fw::InstallStore(&store);
  StaticStatus_ResetPlainFields();
  Constant::Reset();
  {
    // The inner block ends the engine's life before the store is uninstalled and destroyed.
    fw::Engine engine;
    fw::GameObject& o = engine.CreateObject("RewardCoin");
    fw::Button& button = o.AddComponent<fw::Button>();
    o.AddComponent<RewardCoin>();
    engine.RunFrame(kFrame);
    EXPECT_EQ(button.listenerCount(), 1u);
    o.SetActive(false);
    EXPECT_EQ(button.listenerCount(), 0u);
    // Showing it again must attach one listener, not a second on top of an old one, so that one
    // click pays once. With the reset settings the reward comes within the click: 1000 at level 1.
    o.SetActive(true);
    ASSERT_TRUE(button.Click());
    EXPECT_EQ(static_cast<double>(StaticStatus_Game::nowGold), 1000.0);
    EXPECT_EQ(RewardCoin::RewardGold(100), 100000);
    engine.Shutdown();
  }
  fw::InstallStore(nullptr);
}

} // namespace
