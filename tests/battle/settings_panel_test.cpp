// The settings panel of the battle's pause menu: the stored sound switches it applies when the battle is
// created, what its toggles change in the store and in what is heard, the balances it shows when the menu
// opens, the way back Home, and the two store links.
#include "BattleFixture.h"
#include "content/audio/SoundClips.h"

#include "battle/player/DinoPlay_BackgroundMusic.h"
#include "battle/player/DinoPlay_SettingButtonController_Label.h"
#include "battle/player/DinoPlay_Sound.h"
#include "channel/Fading.h"
#include "platform/audio/Audio.h"
#include "platform/os/OpenAddress.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticWord.h"

#include <optional>
#include <string>
#include <vector>

namespace battle_test {
namespace {

class SettingsPanel : public BattleTest {
protected:
  static fw::Audio& TestAudio() {
    static fw::Audio audio(fw::AudioDef{.output = fw::AudioOutput::Offline});
    // Sounds are made on a worker; these tests count what is heard from the first press.
    static const bool made = (MakeEverySound(), true);
    (void)made;
    return audio;
  }
  static fw::ClipId Clip() {
    static const fw::ClipId clip = [] {
      fw::ClipData data;
      data.sampleRate = 8000;
      data.samples.assign(8000, 0.1f);
      return TestAudio().LoadClip(data);
    }();
    return clip;
  }

  struct Panel {
    DinoPlay_SettingButtonController_Label* settings = nullptr;
    DinoPlay_ButtonController* buttons = nullptr;
    DinoPlay_BackgroundMusic* music = nullptr;
    fw::Toggle* toggle_BG = nullptr;
    fw::Toggle* toggle_SFX = nullptr;
    fw::Text* gold = nullptr;
    fw::Text* gem = nullptr;
    fw::GameObject* menuWindow = nullptr;
  };

  SettingsPanel() {
    fw::InstallAudio(&TestAudio());
    TestAudio().SetListenerPause(false);
    fw::Engine::RegisterScene("Test_BattleSettings", [this](fw::Engine& e) { panel = Build(e); });
    fw::Engine::RegisterScene("Fenwold_Home", [this](fw::Engine&) { ++homeBuilds; });
    fw::SetOpenAddressHandlerForTesting([this](const std::string& url) { opened.push_back(url); });
    savedMarket = StaticWord::androidMarket;
  }
  ~SettingsPanel() override {
    StaticWord::androidMarket = savedMarket;
    fw::SetOpenAddressHandlerForTesting({});
    engine.Shutdown();
    fw::InstallAudio(nullptr);
  }

  // The pause menu as the battle scene wires it: the menu button's controller, the object above the menu
  // window carrying the panel, the window with the toggles and balances, and the battle music.
  Panel Build(fw::Engine& e) {
    Panel p;
    fw::GameObject& musicObject = e.CreateObject("BattleMusic");
    p.music = &musicObject.AddComponent<DinoPlay_BackgroundMusic>();
    p.music->clip = Clip();

    fw::GameObject& controller = e.CreateObject("ButtonController");
    p.buttons = &controller.AddComponent<DinoPlay_ButtonController>();
    p.buttons->click_sound = Clip();

    fw::GameObject& above = e.CreateObject("Menu");
    fw::GameObject& window = e.CreateObject("MenuWindow", &above);
    p.menuWindow = &window;
    p.buttons->MenuWindow = window;
    p.toggle_BG = &e.CreateObject("toggle_BG", &window).AddComponent<fw::Toggle>();
    p.toggle_SFX = &e.CreateObject("toggle_SFX", &window).AddComponent<fw::Toggle>();
    p.gold = &e.CreateObject("showGold_text", &window).AddComponent<fw::Text>();
    p.gem = &e.CreateObject("showGem_text", &window).AddComponent<fw::Text>();
    window.SetActive(false);

    auto& s = above.AddComponent<DinoPlay_SettingButtonController_Label>();
    s.BG_sound = musicObject;
    s.toggle_BG = *p.toggle_BG;
    s.toggle_SFX = *p.toggle_SFX;
    s.showGold_text = *p.gold;
    s.showGem_text = *p.gem;
    s.click_sound = Clip();
    p.settings = &s;
    const fw::Ref<DinoPlay_SettingButtonController_Label> target(s);
    p.toggle_BG->AddListener(
        [target](bool on) { target.Call(&DinoPlay_SettingButtonController_Label::CheckBG_Toggle, on); });
    p.toggle_SFX->AddListener(
        [target](bool on) { target.Call(&DinoPlay_SettingButtonController_Label::CheckSFX_Toggle, on); });
    return p;
  }

  // Loads the battle stand-in and runs its first frame (every Start).
  void StartBattle() {
    ASSERT_TRUE(engine.LoadSceneNow("Test_BattleSettings"));
    Frames(1);
  }
  void OpenMenu() {
    panel.buttons->MenuButton();
    ASSERT_FLOAT_EQ(fw::Time::timeScale(), 0.0f);
  }

  bool MusicHeard() const {
    const fw::SourceId s = panel.music->source();
    return TestAudio().IsPlaying(s) && !TestAudio().GetMute(s);
  }
  // Whether a battle sound effect played now is heard.
  bool EffectHeard() {
    TestAudio().Update(10.0); // lets earlier one-shots end
    const int before = TestAudio().OneShotCount();
    DinoPlay_Sound::PlayInterface(Clip());
    return TestAudio().OneShotCount() > before;
  }

  Panel panel;
  int homeBuilds = 0;
  std::vector<std::string> opened;
  std::string savedMarket;
};

TEST_F(SettingsPanel, AppliesTheStoredSwitchesWhenTheBattleIsCreated) {
  struct Case {
    const char* name;
    std::optional<int> muteBGCopy, isMuteBG, isMuteSFX;
    bool firstTimePlaySet;
    bool musicMuted, effectsMuted;
  };
  const Case cases[] = {
      {"nothing stored: both on", {}, {}, {}, false, false, false},
      // Before the first Home start stored "firstTimePlay" nothing about sound was saved: no copy is taken.
      {"copy says muted, no first start yet", 1, 0, {}, false, false, false},
      {"copy says muted after the first start", 1, 0, {}, true, true, false},
      {"the copy wins over the flag", 0, 1, {}, true, false, false},
      {"flag muted, no first start: the flag holds", {}, 1, {}, false, true, false},
      {"only exactly 1 mutes", 2, 2, 2, true, false, false},
      {"effects muted", {}, {}, 1, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.DeleteAll();
    // What the Home screen may have left behind must not decide what the battle does.
    TestAudio().SetListenerPause(!c.effectsMuted);
    if (c.muteBGCopy) store.SetInt("MuteBG", *c.muteBGCopy);
    if (c.isMuteBG) store.SetInt("isMuteBG", *c.isMuteBG);
    if (c.isMuteSFX) store.SetInt("isMuteSFX", *c.isMuteSFX);
    if (c.firstTimePlaySet) store.SetString("firstTimePlay", "2024-05-01 10:00:00");
    StartBattle();

    EXPECT_EQ(static_cast<bool>(StaticStatus_Game::isMuteBG), c.musicMuted);
    EXPECT_EQ(static_cast<bool>(StaticStatus_Game::isMuteSFX), c.effectsMuted);
    EXPECT_TRUE(panel.music->isPlaying()) << "a muted source keeps running, unheard";
    EXPECT_EQ(MusicHeard(), !c.musicMuted);
    EXPECT_EQ(TestAudio().GetListenerPause(), c.effectsMuted);
    EXPECT_TRUE(TestAudio().GetIgnoreListenerPause(panel.music->source()));
    EXPECT_EQ(panel.toggle_BG->isOn(), !c.musicMuted);
    EXPECT_EQ(panel.toggle_SFX->isOn(), !c.effectsMuted);
    EXPECT_EQ(store.HasKey("MuteBG"), c.muteBGCopy.has_value()) << "applying the switches stores nothing";
  }
}

TEST_F(SettingsPanel, TogglesSwitchMusicAndEffectsIndependentlyAndKeepTheCopiesEqual) {
  store.SetString("firstTimePlay", "2024-05-01 10:00:00");
  StartBattle();
  OpenMenu();
  ASSERT_TRUE(MusicHeard());
  ASSERT_TRUE(EffectHeard());

  ASSERT_TRUE(panel.toggle_SFX->Flip()); // effects off
  EXPECT_EQ(store.GetInt("isMuteSFX", -1), 1);
  EXPECT_EQ(store.GetInt("MuteBG", -1), 0);
  EXPECT_TRUE(TestAudio().GetListenerPause());
  EXPECT_FALSE(EffectHeard());
  EXPECT_TRUE(MusicHeard()) << "the music plays through the effects' pause";

  ASSERT_TRUE(panel.toggle_BG->Flip()); // music off
  EXPECT_EQ(store.GetInt("isMuteBG", -1), 1) << "the flag's own key";
  EXPECT_EQ(store.GetInt("MuteBG", -1), 1) << "the panel's copy";
  EXPECT_FALSE(MusicHeard());

  ASSERT_TRUE(panel.toggle_SFX->Flip()); // effects on again, music still off
  EXPECT_EQ(store.GetInt("isMuteSFX", -1), 0);
  EXPECT_TRUE(EffectHeard());
  EXPECT_FALSE(MusicHeard());
  EXPECT_EQ(store.GetInt("MuteBG", -1), 1);

  // The handler reads the toggle, not the value it is handed.
  panel.toggle_BG->SetIsOnWithoutNotify(true);
  panel.settings->CheckBG_Toggle(false);
  EXPECT_FALSE(StaticStatus_Game::isMuteBG);
  EXPECT_EQ(store.GetInt("MuteBG", -1), 0);
  EXPECT_TRUE(MusicHeard());

  // The next battle starts with what was saved, before the menu is ever opened.
  panel.toggle_BG->Flip();
  StartBattle();
  EXPECT_FALSE(MusicHeard());
  EXPECT_FALSE(panel.toggle_BG->isOn());
  EXPECT_TRUE(panel.toggle_SFX->isOn());
  EXPECT_TRUE(EffectHeard());
}

TEST_F(SettingsPanel, OpeningTheMenuShowsTheBalances) {
  StartBattle();
  struct Case {
    double gold;
    const char* shown;
  };
  for (const Case& c : {Case{0.0, "0"}, Case{999.0, "999"}, Case{1234.0, "1.23K"}, Case{2500000.0, "2.50M"}}) {
    SCOPED_TRACE(c.gold);
    StaticStatus_Game::nowGold = c.gold;
    StaticStatus_Game::nowGem = 80.0; // a boss's first-clear gems: the pin keeps the balance at 0
    panel.menuWindow->SetActive(false);
    OpenMenu();
    EXPECT_EQ(panel.gold->text, c.shown);
    EXPECT_EQ(panel.gem->text, "0");
    panel.buttons->MenuCloseButton();
  }
}

TEST_F(SettingsPanel, HomeFromThePauseMenuKeepsTheRewardsAndCountsNoDefeat) {
  StartBattle();
  // Earned in this battle before the pause: stored at once, as the kills store them.
  StaticStatus_Game::nowGold = 1500.0;
  StaticStatus_Player::NowPlayer.nowExp = 320.0;
  StaticStatus_Game::dieCount = 3;
  OpenMenu();
  const int clicksBefore = TestAudio().OneShotCount();
  panel.settings->Home_Button();
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f) << "game time runs again for the fade";
  EXPECT_GT(TestAudio().OneShotCount(), clicksBefore);
  Fading* fading = engine.FindObjectOfType<Fading>();
  ASSERT_NE(fading, nullptr);
  EXPECT_EQ(fading->fadeDir, 1);
  EXPECT_TRUE(fading->isActive);

  // A second press, or a link pressed under the fade, neither starts a second load nor stops game time.
  panel.settings->Home_Button();
  panel.settings->Rate_Button();
  panel.settings->MoreGames_Button();
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);
  EXPECT_TRUE(opened.empty());

  Step(39); // 0.78 s of game time
  EXPECT_EQ(engine.sceneName(), "Test_BattleSettings");
  EXPECT_EQ(homeBuilds, 0);
  Step(3);
  EXPECT_EQ(engine.sceneName(), "Fenwold_Home");
  Step(60);
  EXPECT_EQ(homeBuilds, 1);
  EXPECT_EQ(StaticStatus_Game::dieCount, 3) << "leaving is not a defeat";
  EXPECT_DOUBLE_EQ(store.GetFloat("nowGold", -1.0f), 1500.0);
  EXPECT_DOUBLE_EQ(StaticStatus_Player::NowPlayer.nowExp, 320.0);
}

TEST_F(SettingsPanel, StoreLinksOpenWhileTheGameStaysPaused) {
  StaticWord::androidMarket = "market://details?id=fenwold.test";
  Constant::Settings settings;
  settings.moreGameAddress = "https://example.org/search?q=pub:Fenwold";
  Constant::Configure(settings);
  StartBattle();
  OpenMenu();
  const double pausedAt = fw::Time::time();

  const int before = TestAudio().OneShotCount();
  panel.settings->Rate_Button();
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 0.0f);
  panel.settings->MoreGames_Button();
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 0.0f);
  EXPECT_EQ(TestAudio().OneShotCount() - before, 2) << "each link clicks";
  EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=fenwold.test",
                                              "https://example.org/search?q=pub:Fenwold"}));
  Frames(80);
  EXPECT_DOUBLE_EQ(fw::Time::time(), pausedAt) << "back from the store, the battle is still paused";
  EXPECT_TRUE(panel.menuWindow->activeSelf());

  // Addresses the game never opens are refused, not handed to the desktop; the game goes on paused.
  opened.clear();
  for (const char* bad : {"", "javascript:alert(1)", "file:///etc/passwd", "https://a b", "market://x\n-rm"}) {
    SCOPED_TRACE(bad);
    StaticWord::androidMarket = bad;
    settings.moreGameAddress = bad;
    Constant::Configure(settings);
    panel.settings->Rate_Button();
    panel.settings->MoreGames_Button();
    EXPECT_FLOAT_EQ(fw::Time::timeScale(), 0.0f);
  }
  EXPECT_TRUE(opened.empty());
}

} // namespace
} // namespace battle_test
