// The upgrade screen as built for the Home scene: the ability rows, the level panel, the badge and the label
// refreshes, driven through their buttons on a real scene (an in-memory store, an offline audio output).
#include "channel/Constant.h"
#include "content/home/UpgradePanel.h"
#include "home/DinoHome_AbilityButtonController_Label.h"
#include "home/DinoHome_ExpButtonController_Effect.h"
#include "home/DinoHome_GameController.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "state/ChangeNumberToUnit.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResetPlainFields.h"

#include "content/audio/SoundClips.h"

#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>

namespace {

// Drives the ability upgrade screen from stored data to visible result. Start writes a profile
// into the memory store and loads the scene, Open presses the menu button, and the tests then
// press buttons found by path and compare texts, sprites, visibility, saved gold and the static
// player state. Start has to come first because it sets the canvas that the path helpers search.
// The store outlives a scene, so a test can shut the engine down and start again with other
// figures. Game time passes only while Frames runs the engine.
constexpr const char* kRows = "mainMenu_Upgrade/Window/allAbilityGroup/";
constexpr const char* kExp = "mainMenu_Upgrade/Window/exp_group/";

// A stored profile, written before the scene loads (the Home start recomputes everything from it).
struct Profile {
  // The defaults describe a level 1 player with every ability at 1 and no experience or gold, so a
  // test names only the fields that matter to it.
  int level = 1;
  float exp = 0.0f;
  int hp = 1, attack = 1, energy = 1;
  float gold = 0.0f;
};

// Holds one store, audio, engine and canvas pointer per test. The store and audio are installed as
// globals, while the game's static state is reset around them so that no test inherits values from
// the one before.
class UpgradeScreen : public ::testing::Test {
protected:
  // The store is installed before the static state is reset, and the scene is only registered
  // here. Loading waits for Start, because the profile has to be in the store by then.
  void SetUp() override {
    fw::InstallStore(&store);
    StaticStatus_ResetPlainFields();
    Constant::Reset();
    fw::Input::Reset();
    fw::InstallAudio(&audio);
    fw::Engine::RegisterScene("UpgradeScreenTest", content::home::BuildUpgradeTestScene);
  }
  // The engine shuts down first, while the store and audio are still installed. Both are members
  // of this fixture, so the global pointers are cleared before they are destroyed. Constant is
  // reset again because a test may have configured another video mode.
  void TearDown() override {
    engine.Shutdown();
    fw::InstallAudio(nullptr);
    fw::InstallStore(nullptr);
    Constant::Reset();
  }

  // Overwrites the same seven keys on each call, so a second Start in one test does not keep the
  // gold or levels that the first run saved. It returns void because the ASSERT macros leave a
  // function without a value.
  void Start(const Profile& p) {
    store.SetInt("checkFirstPlayGame", 1);
    store.SetInt("NowPlayer.nowLevel", p.level);
    store.SetFloat("NowPlayer.nowExp", p.exp);
    store.SetInt("StaticStatus_Player.Ability_HP", p.hp);
    // The prefix of this key is spelled differently from those of the HP and Energy keys. A store
    // key is found only by its exact text, so take care when tidying the spelling.
    store.SetInt("StaticStatuc_Player.Ability_Attack", p.attack);
    store.SetInt("StaticStatus_Player.Ability_Energy", p.energy);
    store.SetFloat("nowGold", p.gold);
    ASSERT_TRUE(engine.LoadSceneNow("UpgradeScreenTest"));
    // Looked up again after each load, since the canvas of an earlier scene is gone once the
    // engine has shut down.
    canvas = engine.Find("HomeCanvas");
    ASSERT_NE(canvas, nullptr);
  }
  // A missing path records a failure that names it, but the test goes on with nullptr. That is why
  // an EXPECT_FALSE on Shown cannot pass unnoticed when the object does not exist.
  fw::GameObject* Obj(const std::string& path) const {
    fw::GameObject* o = canvas->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  bool Shown(const std::string& path) const {
    fw::GameObject* o = Obj(path);
    return o && o->activeInHierarchy();
  }
  // The placeholder returned for a missing object or component matches no expected text, so the
  // comparison fails visibly instead of dereferencing null.
  std::string TextOf(const std::string& path) const {
    fw::GameObject* o = Obj(path);
    auto* t = o ? o->GetComponent<fw::Text>() : nullptr;
    return t ? t->text : "<no text>";
  }
  std::string SpriteOf(const std::string& path) const {
    fw::GameObject* o = Obj(path);
    auto* i = o ? o->GetComponent<fw::Image>() : nullptr;
    return i ? i->sprite : "<no image>";
  }
  // A player's press: only an active, interactable button reacts.
  bool Press(const std::string& path) {
    fw::GameObject* o = Obj(path);
    auto* b = o ? o->GetComponent<fw::Button>() : nullptr;
    return b && b->Click();
  }
  void Open() { ASSERT_TRUE(Press("MainMenu_Upgrade")); }
  // A step is 1/80 s, so 80 frames make one second; the frame counts in the tests are written as
  // multiples of that.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 80.0f);
  }
  // Active copies of a flying-text template in a row (the template itself stays hidden).
  int ShownCopies(const std::string& parentPath, const std::string& name) const {
    // A copy carries the same name as its template, so activeSelf is what tells them apart. It
    // looks at the object's own flag, which means that copies count even while a parent is hidden.
    int n = 0;
    for (fw::GameObject* c : Obj(parentPath)->children())
      if (c->name == name && c->activeSelf()) ++n;
    return n;
  }
  // The particle objects are searched among the scene roots, not under the row that was pressed.
  // Objects already marked for destruction are left out, so the count drops as soon as their time
  // is over.
  int ParticleCopies() const {
    int n = 0;
    for (fw::GameObject* r : engine.roots())
      if ((r->name == "upgrade_effect" || r->name == "pic_effect") && !r->IsPendingDestroy()) ++n;
    return n;
  }
  // An empty rest gives a path with a trailing slash, such as ".../HP/", which the tests use to
  // reach the row object itself.
  static std::string Row(const std::string& name, const std::string& rest) { return kRows + name + "/" + rest; }
  static std::string Caption(const std::string& name) { return Row(name, "Upgrade_button/Foreground/Text"); }

  fw::MemoryStore store;
  fw::Audio audio{fw::AudioDef{.output = fw::AudioOutput::Offline}};
  // The comma expression runs MakeEverySound for its effect and yields true. As a member
  // initializer it runs while the fixture is constructed, before SetUp and any scene load.
  const bool soundsMade = (MakeEverySound(), true); // counted from the first press
  // Declared after the store and audio, so it is destroyed before them.
  fw::Engine engine;
  fw::GameObject* canvas = nullptr;
};

// --- ability rows ---------------------------------------------------------------------------------------------

TEST_F(UpgradeScreen, RowsShowValuesGainPriceAndCaption) {
  Start({.level = 10, .hp = 5, .attack = 10, .energy = 5});
  Open();
  // Level 10, first character, abilities at 5: the worked figures of the progression rules.
  EXPECT_EQ(TextOf(Row("HP", "Normal_text/Value")), "生命值: 214");
  EXPECT_EQ(TextOf(Row("HP", "Normal_text/Next")), "下一等级: +6");
  EXPECT_EQ(TextOf(Row("HP", "LevelPill/level_text")), "5");
  // Compared with the live price run through the same formatter, so a change to the price rules
  // does not break this line, while a wrong label still does.
  EXPECT_EQ(TextOf(Row("HP", "Label_cost/Text")),
            ChangeNumberToUnit::ChangeToUnit(StaticStatus_Player::Ability_HP.costUpgrade));
  EXPECT_EQ(TextOf(Row("Energy", "Normal_text/Value")), "体力: 36");
  EXPECT_EQ(TextOf(Row("Energy", "Normal_text/Next")), "下一等级: +2");
  // rfind with start position 0 matches only at the beginning, so this checks the prefix and
  // leaves the number open.
  EXPECT_EQ(TextOf(Row("Attack", "Normal_text/Value")).rfind("攻击力: ", 0), 0u);

  // The caption follows the player's level only; the look follows the gold.
  EXPECT_EQ(TextOf(Caption("HP")), "Upgrade");
  EXPECT_EQ(TextOf(Caption("Attack")), "Max") << "the ability has caught up with the player";
  EXPECT_TRUE(Shown(Row("Attack", "Upgrade_button"))) << "a caught-up ability keeps its button and price";
  EXPECT_TRUE(Shown(Row("Attack", "Label_cost")));
  // HP is at 5 with the player at 10, so a step is open and the caption says Upgrade. The profile
  // has no gold, however, and that alone gives the grey button and the lock.
  EXPECT_EQ(SpriteOf(Row("HP", "Upgrade_button")), "button_grey");
  EXPECT_EQ(SpriteOf(Row("HP", "Upgrade_button/Foreground")), "icon_lock");
  EXPECT_FALSE(Shown(Row("HP", "Ultimate_text")));
}

TEST_F(UpgradeScreen, UpgradeWithExactGoldLeavesZeroAndPlaysItsEffect) {
  // Find the price of HP 5 -> 6 at level 10, then start again with exactly that much gold.
  Start({.level = 10, .hp = 5});
  // Read from the static state that the first start computed, which saves the test from repeating
  // the price formula. It has to be taken before the second Start.
  const double price = StaticStatus_Player::Ability_HP.costUpgrade;
  ASSERT_GT(price, 0.0);
  engine.Shutdown();
  Start({.level = 10, .hp = 5, .gold = static_cast<float>(price)});
  Open();
  EXPECT_EQ(SpriteOf(Row("HP", "Upgrade_button")), "button_green");
  EXPECT_EQ(SpriteOf(Row("HP", "Upgrade_button/Foreground")), "icon_upgrade");

  const int soundsBefore = audio.OneShotCount();
  ASSERT_TRUE(Press(Row("HP", "Upgrade_button")));
  EXPECT_EQ(StaticStatus_Player::Ability_HP.level, 6);
  // The fallback of -1 separates a saved balance of zero from a key that was never written.
  EXPECT_EQ(store.GetFloat("nowGold", -1.0f), 0.0f);
  // The row already shows the new state, and now lacks the gold for the next step.
  EXPECT_EQ(TextOf(Row("HP", "LevelPill/level_text")), "6");
  EXPECT_EQ(SpriteOf(Row("HP", "Upgrade_button")), "button_grey");
  EXPECT_EQ(ShownCopies(Row("HP", ""), "upgradeEffect_text"), 1);
  EXPECT_EQ(ShownCopies(Row("HP", ""), "ultimatEffect_text"), 0);
  EXPECT_EQ(audio.OneShotCount(), soundsBefore + 1);

  Frames(2);
  // The two are counted together over both particle names.
  EXPECT_EQ(ParticleCopies(), 2);
  // With the two frames above this makes 122 frames, about 1.53 s after the press. The next 80
  // bring it to 202 frames, about 2.53 s, which is past the particles' 2 s.
  Frames(80 * 3 / 2); // 1.5 s: the text is gone, the particles stay for 2 s
  EXPECT_EQ(ShownCopies(Row("HP", ""), "upgradeEffect_text"), 0);
  EXPECT_EQ(ParticleCopies(), 2);
  Frames(80);
  EXPECT_EQ(ParticleCopies(), 0);

  // With no gold left a second press is ignored: nothing is charged, no sound.
  const int soundsAfter = audio.OneShotCount();
  Press(Row("HP", "Upgrade_button"));
  EXPECT_EQ(StaticStatus_Player::Ability_HP.level, 6);
  EXPECT_EQ(audio.OneShotCount(), soundsAfter);
}

// Each case breaks just one condition. The first has plenty of gold but HP 10 at player level 10;
// the second has room from 5 to 10 but only 1 gold. Level, balance, sound count and flying text
// must all stay as they were.
TEST_F(UpgradeScreen, RefusedPressesChangeNothing) {
  struct Case {
    const char* why;
    Profile profile;
  };
  const Case cases[] = {
      {"the ability has caught up with the player", {.level = 10, .hp = 10, .gold = 1.0e7f}},
      {"not enough gold", {.level = 10, .hp = 5, .gold = 1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Start(c.profile);
    Open();
    const int sounds = audio.OneShotCount();
    Press(Row("HP", "Upgrade_button"));
    EXPECT_EQ(StaticStatus_Player::Ability_HP.level, c.profile.hp);
    EXPECT_EQ(store.GetFloat("nowGold", -1.0f), c.profile.gold);
    EXPECT_EQ(audio.OneShotCount(), sounds);
    EXPECT_EQ(ShownCopies(Row("HP", ""), "upgradeEffect_text"), 0);
    engine.Shutdown();
  }
}

// At 100 the row switches to its final look. This differs from an ability that has merely caught
// up at a lower level, which keeps its button and price under the caption Max.
TEST_F(UpgradeScreen, LastStepShowsTheMaximumLook) {
  Start({.level = 100, .hp = 99, .gold = 1.0e12f});
  Open();
  EXPECT_EQ(TextOf(Caption("HP")), "Upgrade");
  ASSERT_TRUE(Press(Row("HP", "Upgrade_button")));
  EXPECT_EQ(StaticStatus_Player::Ability_HP.level, 100);
  EXPECT_EQ(ShownCopies(Row("HP", ""), "ultimatEffect_text"), 1) << "the last step plays the last-step effect";
  EXPECT_EQ(ShownCopies(Row("HP", ""), "upgradeEffect_text"), 0);
  EXPECT_FALSE(Shown(Row("HP", "Upgrade_button")));
  EXPECT_FALSE(Shown(Row("HP", "Label_cost")));
  EXPECT_FALSE(Shown(Row("HP", "Normal_text")));
  EXPECT_TRUE(Shown(Row("HP", "Ultimate_text")));
  EXPECT_EQ(TextOf(Row("HP", "Ultimate_text/Value")).rfind("生命值: ", 0), 0u);
  EXPECT_EQ(SpriteOf(Row("HP", "")), "panel");
  EXPECT_EQ(TextOf(Row("HP", "LevelPill/level_text")), "100");
  // 160 frames are 2 s, within the 3 s of the text. The further 120 bring the total to 3.5 s, when
  // it must be gone.
  Frames(80 * 2);
  EXPECT_EQ(ShownCopies(Row("HP", ""), "ultimatEffect_text"), 1) << "a last-step text stays 3 s";
  Frames(80 * 3 / 2);
  EXPECT_EQ(ShownCopies(Row("HP", ""), "ultimatEffect_text"), 0);
}

// --- the badge ------------------------------------------------------------------------------------------------

TEST_F(UpgradeScreen, BadgeShowsWhileSomeAbilityCanBeUpgraded) {
  // First a fresh start: every ability has caught up with level 1, so nothing can be upgraded.
  Start({.gold = 1.0e6f});
  EXPECT_FALSE(Shown("MainMenu_Upgrade/Notification_UpgradeAbility"));
  engine.Shutdown();

  // Level 10, only HP behind; gold for exactly that one step.
  Start({.level = 10, .hp = 5, .attack = 10, .energy = 10});
  // Attack and Energy already stand at 10, so this HP price is the only one that can keep the
  // badge on.
  const double price = StaticStatus_Player::Ability_HP.costUpgrade;
  engine.Shutdown();
  Start({.level = 10, .hp = 5, .attack = 10, .energy = 10, .gold = static_cast<float>(price)});
  EXPECT_TRUE(Shown("MainMenu_Upgrade/Notification_UpgradeAbility"));
  Open();
  ASSERT_TRUE(Press(Row("HP", "Upgrade_button")));
  EXPECT_FALSE(Shown("MainMenu_Upgrade/Notification_UpgradeAbility")) << "the rest of the gold covers no step";
}

// --- label refreshes ------------------------------------------------------------------------------------------

TEST_F(UpgradeScreen, HiddenPanelRefreshesWhenShownAgain) {
  Start({.level = 3, .hp = 2, .gold = 1.0e6f});
  auto* controller = engine.FindObjectOfType<DinoHome_GameController>();
  ASSERT_NE(controller, nullptr);
  controller->AbilityButton_Upgrade("HP"); // the screen is closed: the message finds no shown row
  controller->ExpButton_Upgrade();
  Open();
  EXPECT_EQ(TextOf(Row("HP", "LevelPill/level_text")), "3");
  EXPECT_EQ(TextOf(Caption("HP")), "Upgrade") << "level 4 now";
  EXPECT_EQ(TextOf(std::string(kExp) + "ShowLv_text"), "等级. 4");
}

// --- the level panel ------------------------------------------------------------------------------------------

TEST_F(UpgradeScreen, LevelPanelShowsLevelAndPercentage) {
  struct Case {
    Profile profile;
    const char* level;
    const char* percent;
    float fill;
    bool button;
  };
  // The first case fixes the arithmetic: 13.65 of the 30 experience needed at level 1 is 0.455,
  // shown as 45.50% and as a bar scale of 0.455. At level 100 there is no next level, so the bar
  // is full and the medal replaces the button.
  const Case cases[] = {
      {{.level = 1, .exp = 13.65f}, "等级. 1", "EXP : 45.50%", 0.455f, true},
      {{.level = 7}, "等级. 7", "EXP : 0.00%", 0.0f, true},
      {{.level = 100}, "等级. 100", "经验: MAX", 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    Start(c.profile);
    Open();
    EXPECT_EQ(TextOf(std::string(kExp) + "ShowLv_text"), c.level);
    EXPECT_EQ(TextOf(std::string(kExp) + "ExpBar/ShowExp_text"), c.percent);
    EXPECT_NEAR(Obj(std::string(kExp) + "ExpBar/Exp_fill")->transform().localScale().x, c.fill, 1e-4f);
    EXPECT_EQ(Shown(std::string(kExp) + "Upgrade_button"), c.button);
    EXPECT_EQ(Shown(std::string(kExp) + "Medel"), !c.button);
    engine.Shutdown();
  }
}

TEST_F(UpgradeScreen, VideoBuysOneLevelAndTheBarEmpties) {
  Start({.level = 5, .exp = 10.0f});
  Open();
  ASSERT_TRUE(Press(std::string(kExp) + "Upgrade_button")); // no channel library: the video counts at once
  EXPECT_EQ(StaticStatus_Player::NowPlayer.nowLevel, 6);
  // The 10 experience points held before are cleared with the new level and not carried over.
  EXPECT_EQ(store.GetFloat("NowPlayer.nowExp", -1.0f), 0.0f);
  EXPECT_EQ(TextOf(std::string(kExp) + "ShowLv_text"), "等级. 6");
  EXPECT_EQ(TextOf(std::string(kExp) + "ExpBar/ShowExp_text"), "EXP : 99.99%") << "the bar animation runs";
  EXPECT_EQ(ShownCopies(std::string(kExp), "upgradeEffect_text"), 1);
  EXPECT_EQ(TextOf(Caption("HP")), "Upgrade") << "the ability rows were refreshed for level 6";
  Frames(80);
  EXPECT_EQ(TextOf(std::string(kExp) + "ExpBar/ShowExp_text"), "EXP : 0.00%");
  EXPECT_EQ(Obj(std::string(kExp) + "ExpBar/Exp_fill")->transform().localScale().x, 0.0f);
}

// Unlike an ordinary level, which leaves the bar empty, reaching 100 leaves it full.
TEST_F(UpgradeScreen, LastLevelByVideoEndsWithTheMedal) {
  Start({.level = 99});
  Open();
  ASSERT_TRUE(Press(std::string(kExp) + "Upgrade_button"));
  EXPECT_EQ(StaticStatus_Player::NowPlayer.nowLevel, 100);
  EXPECT_EQ(ShownCopies(std::string(kExp), "ultimatEffect_text"), 1);
  EXPECT_FALSE(Shown(std::string(kExp) + "Upgrade_button"));
  EXPECT_TRUE(Shown(std::string(kExp) + "Medel"));
  Frames(80);
  // The end of the animation writes this text with the EXP prefix, whereas a panel opened at level
  // 100 shows the Chinese one checked in the level panel test.
  EXPECT_EQ(TextOf(std::string(kExp) + "ExpBar/ShowExp_text"), "EXP : MAX");
  EXPECT_EQ(Obj(std::string(kExp) + "ExpBar/Exp_fill")->transform().localScale().x, 1.0f);
  EXPECT_EQ(TextOf(std::string(kExp) + "ShowLv_text"), "等级. 100");
}

TEST_F(UpgradeScreen, OnlyAWatchedVideoGrantsALevelAndOnlyOnce) {
  Constant::Settings settings;
  settings.video = Constant::VideoMode::Never;
  // Configured before Start and undone by the Constant::Reset in TearDown.
  Constant::Configure(settings);
  Start({.level = 5});
  Open();
  Press(std::string(kExp) + "Upgrade_button");
  // Ten frames give a late grant the chance to show up before the level is checked.
  Frames(10);
  EXPECT_EQ(StaticStatus_Player::NowPlayer.nowLevel, 5) << "a video not watched grants nothing";
  engine.Shutdown();

  settings.video = Constant::VideoMode::Report;
  Constant::Configure(settings);
  Start({.level = 5});
  Open();
  Press(std::string(kExp) + "Upgrade_button");
  Press(std::string(kExp) + "Upgrade_button");
  EXPECT_EQ(StaticStatus_Player::NowPlayer.nowLevel, 5) << "nothing changes before the report";
  Constant::OnRewardSuccess();
  // The second report finds no reward waiting, so the level stays at 6 and does not reach 7.
  Constant::OnRewardSuccess();
  EXPECT_EQ(StaticStatus_Player::NowPlayer.nowLevel, 6) << "two presses, one watched video, one level";
}

// Calls the animation's step method directly and runs no frames in between, so the steps can be
// counted exactly.
TEST_F(UpgradeScreen, FillAnimationHoldsFullForThreeStepsThenEmpties) {
  Start({.level = 5});
  Open();
  auto* effect = Obj(kExp)->GetComponent<DinoHome_ExpButtonController_Effect>();
  ASSERT_NE(effect, nullptr);
  const fw::Transform& fill = Obj(std::string(kExp) + "ExpBar/Exp_fill")->transform();
  const auto scale = [&fill] { return fill.localScale().x; };

  effect->StartFillEffect(100.0f); // speed 0: full at once
  EXPECT_EQ(effect->stepFillValue, 0.0f);
  // The bar stays full for three steps with the animation still marked as running. The fourth
  // step, below the loop, ends it and empties the bar.
  for (int step = 0; step < 3; ++step) {
    effect->CheckFillEffect();
    EXPECT_EQ(scale(), 1.0f) << step;
    EXPECT_TRUE(effect->isFillEffect);
  }
  effect->CheckFillEffect();
  EXPECT_FALSE(effect->isFillEffect);
  EXPECT_EQ(scale(), 0.0f);
  EXPECT_EQ(TextOf(std::string(kExp) + "ExpBar/ShowExp_text"), "EXP : 0.00%");

  effect->StartFillEffect(0.0f); // 200 % a second: full after 25 steps of 0.02 s
  // A step adds 200 * 0.02 = 4 %, so 24 steps reach 96 % and the 25th fills the bar.
  for (int step = 0; step < 24; ++step) effect->CheckFillEffect();
  EXPECT_NEAR(scale(), 0.96f, 1e-4f);
  effect->CheckFillEffect();
  EXPECT_EQ(scale(), 1.0f);

  // Showing the panel again stops the animation where it stands.
  Obj("mainMenu_Upgrade")->SetActive(false);
  Open();
  EXPECT_FALSE(effect->isFillEffect);
}

// --- layout ---------------------------------------------------------------------------------------------

TEST_F(UpgradeScreen, WindowFitsBelowTheBalancesOnEveryWindowShape) {
  auto ui = std::make_unique<fw::UiSystem>();
  engine.AddSystem(ui.get());
  const glm::vec2 screens[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {1600, 720}, {2340, 1080}, {800, 600}};
  Start({.level = 10, .hp = 5});
  Open();
  for (glm::vec2 screen : screens) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    ui->SetScreenSize(screen);
    Frames(40); // past the opening animation, and the fit follows the last layout
    ui->RefreshLayout();
    // The geometric mean of the width and height ratios to 1280x720. At 1920x1080 it is 1.5, so
    // the header must start at 103.5 or lower; at 1024x768 it is about 0.92, which gives about
    // 63.7.
    const float unit = std::sqrt((screen.x / 1280.0f) * (screen.y / 720.0f));
    const fw::ScreenRect header = Obj("mainMenu_Upgrade/Window/Header")->GetComponent<fw::UiRect>()->screenRect();
    const fw::ScreenRect window = Obj("mainMenu_Upgrade/Window")->GetComponent<fw::UiRect>()->screenRect();
    EXPECT_GE(header.min.y, 69.0f * unit) << "the balances along the top stay uncovered";
    EXPECT_LE(window.max.y, screen.y);
    EXPECT_GE(window.min.x, 0.0f);
    EXPECT_LE(window.max.x, screen.x);
    for (const char* row : {"HP", "Attack", "Energy"}) {
      const fw::ScreenRect button = Obj(Row(row, "Upgrade_button"))->GetComponent<fw::UiRect>()->screenRect();
      EXPECT_GE(button.min.x, window.min.x) << row;
      EXPECT_LE(button.max.x, window.max.x) << row;
      EXPECT_LE(button.max.y, window.max.y) << row;
    }
  }
  // The interface system belongs to this test body and is destroyed before TearDown shuts the
  // engine down, so the engine must let go of it here.
  engine.RemoveSystem(ui.get());
}

} // namespace
