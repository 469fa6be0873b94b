// The battle screen's controls: the attack button's cool-down, the locked and unavailable toggles, the pause
// menu, the rate prompt, and the desktop keys.
#include "BattleFixture.h"

#include "platform/os/OpenAddress.h"
#include "state/StaticWord.h"

namespace battle_test {
namespace {

// Adds nothing to the base fixture and only gives these tests a suite name of their own; each one
// builds its screen with StartRig.
class Buttons : public BattleTest {};

TEST_F(Buttons, AttackButtonCoolsDownForOnePointTwoSeconds) {
  Rig r = StartRig();
  fw::Button* button = r.attack->gameObject().GetComponent<fw::Button>();
  // Pressed through the button component, so the listener that leads to the attack is covered as
  // well.
  ASSERT_TRUE(button->Click());
  EXPECT_EQ(r.controller->Count("AttackButton"), 1);
  // Still the full 1.2 because no physics step has run since the press.
  EXPECT_FLOAT_EQ(r.attack->nowCooldownTime, 1.2f);

  struct Case {
    int stepsBefore; // physics steps since the last accepted press
    bool accepted;
  };
  // Walked in order; 60 steps are 1.2 s.
  const Case walk[] = {{1, false}, {29, false}, {29, false}, {2, true}, {59, false}, {2, true}};
  // Starts at 1 for the press above. The refused presses come 1, 30 and 59 steps after it and the
  // accepted one at 61, so a refused press must not restart the cool-down. The second round
  // repeats this with 59 and 61. Step 60 itself is avoided, as rounding could tip it either way.
  int attacks = 1;
  for (const Case& c : walk) {
    Step(c.stepsBefore);
    button->Click();
    if (c.accepted) ++attacks;
    EXPECT_EQ(r.controller->Count("AttackButton"), attacks) << "after " << c.stepsBefore << " more steps";
  }
}

TEST_F(Buttons, CooldownFillShowsThePartLeft) {
  Rig r = StartRig();
  r.attack->AttackButton();
  Step(30);
  // 30 steps are 0.6 s, half of 1.2. One step changes the fill by about 0.017, so the tolerance
  // allows for being one step off.
  EXPECT_NEAR(r.attackCooldown->fillAmount, 0.5f, 0.02f);
  Step(31);
  // 61 steps overshoot the cool-down slightly; the fill has to stop at exactly 0 and not go below
  // it.
  EXPECT_FLOAT_EQ(r.attackCooldown->fillAmount, 0.0f);
  // Held while paused: physics steps stop with game time.
  r.attack->AttackButton();
  fw::Time::SetTimeScale(0.0f);
  // Frames go on at time scale 0 while physics steps do not, so a cool-down counted per frame
  // would show up here.
  Frames(200);
  EXPECT_FLOAT_EQ(r.attack->nowCooldownTime, 1.2f);
}

TEST_F(Buttons, PressRefusedByTheDinosaurStillRestartsTheCooldown) {
  Rig r = StartRig();
  r.status->characterController = nullptr; // the controller is gone: the attack is refused
  r.attack->AttackButton();
  // The cool-down belongs to the press, not to its success: it starts even when no attack follows.
  EXPECT_FLOAT_EQ(r.attack->nowCooldownTime, 1.2f);
}

TEST_F(Buttons, LockedSkillShowsItsUnlockLevelAndIgnoresPresses) {
  // One level below the skill's unlock level of 17.
  Rig r = StartRig(16);
  EXPECT_EQ(r.skill->unlockLevel, 17);
  EXPECT_TRUE(r.skillLockText->gameObject().activeSelf());
  EXPECT_EQ(r.skillLockText->text, "等级17\n解锁");
  // A locked button shows the using_pic overlay without cannot_pic, the same pair as a button in
  // use; the lock text is what tells them apart.
  EXPECT_TRUE(r.skill->using_pic.get()->activeSelf());
  EXPECT_FALSE(r.skill->cannot_pic.get()->activeSelf());
  r.skillToggle->Flip();
  EXPECT_FALSE(StaticStatus_Player::NowPlayer.isUsingSkill);
  EXPECT_EQ(r.skill->state, "");
  // The flip is undone on the toggle itself, so the control does not stay on while the skill is
  // off.
  EXPECT_FALSE(r.skillToggle->isOn());
  EXPECT_TRUE(r.skillLockText->gameObject().activeSelf());

  // The run button unlocks at the level the scene sets; from there the overlays follow the state.
  EXPECT_FALSE(r.run->unlock_text.get()->gameObject().activeSelf());
  r.runToggle->Flip();
  EXPECT_TRUE(StaticStatus_Player::NowPlayer.isRunning);
  EXPECT_TRUE(r.run->using_pic.get()->activeSelf());
  EXPECT_FALSE(r.run->cannot_pic.get()->activeSelf());
  r.runToggle->Flip();
  EXPECT_FALSE(StaticStatus_Player::NowPlayer.isRunning);
  EXPECT_FALSE(r.run->using_pic.get()->activeSelf());
  // The third combination: off shows neither overlay, in use shows using_pic alone, and
  // cannotUsing shows both.
  r.run->SetStateNoSound("cannotUsing");
  EXPECT_TRUE(r.run->using_pic.get()->activeSelf());
  EXPECT_TRUE(r.run->cannot_pic.get()->activeSelf());
}

// Adds the button controller with its menu and rate windows to a rig, and an input system so that
// key taps can be played.
class Menu : public BattleTest {
protected:
  struct Screen {
    DinoPlay_ButtonController* buttons;
    fw::GameObject* menuWindow;
    fw::GameObject* rateWindow;
    Probe* settingsLabel;
  };
  Screen BuildScreen(Rig& r) {
    // Created outside the hud, so hiding the hud does not deactivate the controller. The key test
    // relies on this when it checks that a hidden screen ignores keys.
    fw::GameObject& controllerObject = engine.CreateObject("ButtonController");
    auto& buttons = controllerObject.AddComponent<DinoPlay_ButtonController>();
    fw::GameObject& settings = engine.CreateObject("Setting", r.hud);
    // The probe takes the place of the settings labels and counts the refresh message sent when
    // the menu opens.
    Probe& settingsLabel = settings.AddComponent<Probe>();
    fw::GameObject& menuWindow = engine.CreateObject("MenuWindow", &settings);
    menuWindow.SetActive(false);
    fw::GameObject& rateWindow = engine.CreateObject("RateWindow", r.hud);
    rateWindow.SetActive(false);
    buttons.MenuWindow = menuWindow;
    buttons.RateWindow = rateWindow;
    // The listener is bound by the operation's name, so the string has to match the controller's
    // operation exactly.
    auto makeButton = [&](const char* name, fw::GameObject* parent, const char* operation) -> fw::GameObject& {
      fw::GameObject& o = engine.CreateObject(name, parent);
      o.AddComponent<fw::Button>().AddMessageListener(controllerObject, operation);
      return o;
    };
    buttons.menuButton = makeButton("MenuButton", r.hud, "MenuButton");
    buttons.menuCloseButton = makeButton("MenuCloseButton", &menuWindow, "MenuCloseButton");
    makeButton("Rate_Later", &rateWindow, "Rate_Later");
    makeButton("Rate_RateGame", &rateWindow, "Rate_RateGame");
    buttons.attackButton = r.attack->gameObject();
    buttons.runToggle = r.runToggle->gameObject();
    buttons.skillToggle = r.skillToggle->gameObject();
    fw::GameObject& growl = engine.CreateObject("GrowlButton", r.hud);
    // The growl goes to the player object and not to the button controller, as the other buttons
    // made here do.
    growl.AddComponent<fw::Button>().AddMessageListener(*r.player, "GrowlButton");
    buttons.growlButton = growl;
    // Starts the controller only after its windows and buttons have been assigned. Fields that its
    // start sets itself, such as isCanShowRateWindow, must be changed by a test after this point.
    Step();
    return {&buttons, &menuWindow, &rateWindow, &settingsLabel};
  }
  // The key goes down in one frame and up in the next, as the automation's `key NAME` does.
  void Key(const char* name) {
    fw::Input::QueueKeyTap(name);
    Frames(2);
  }
  Menu() { engine.AddSystem(&input); }
  // The input system is a member of this fixture and is destroyed before the engine, so it has to
  // be taken off the engine's list first.
  ~Menu() override { engine.RemoveSystem(&input); }
  fw::InputSystem input;
};

TEST_F(Menu, MenuStopsGameTimeAndRefreshesTheSettingsLabels) {
  Rig r = StartRig();
  Screen s = BuildScreen(r);
  s.buttons->MenuButton();
  EXPECT_TRUE(s.menuWindow->activeSelf());
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 0.0f);
  EXPECT_EQ(s.settingsLabel->Count("SetShowGoldAndGem"), 1);
  // Emptied so that any recovery of energy during the pause would be visible.
  r.status->nowEnergy = 0.0;
  Frames(100);
  EXPECT_DOUBLE_EQ(r.status->nowEnergy, 0.0) << "nothing moves while paused";
  s.buttons->MenuCloseButton();
  EXPECT_FALSE(s.menuWindow->activeSelf());
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);
}

TEST_F(Menu, KeysPressTheOnScreenControls) {
  // Level 17 is where the skill unlocks; one level lower the L key would be refused.
  Rig r = StartRig(17);
  Screen s = BuildScreen(r);
  Key("J");
  EXPECT_EQ(r.controller->Count("AttackButton"), 1);
  Key("J"); // during the cool-down
  EXPECT_EQ(r.controller->Count("AttackButton"), 1);
  Key("K");
  EXPECT_EQ(r.controller->Count("GrowlButton"), 1);
  // Either shift key flips the run toggle, so the left one turns running on and the right one
  // turns it off again. Releasing a key changes nothing.
  Key("LeftShift");
  EXPECT_TRUE(StaticStatus_Player::NowPlayer.isRunning);
  Key("RightShift");
  EXPECT_FALSE(StaticStatus_Player::NowPlayer.isRunning);
  Key("L");
  EXPECT_TRUE(StaticStatus_Player::NowPlayer.isUsingSkill);

  Key("Escape");
  EXPECT_TRUE(s.menuWindow->activeSelf());
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 0.0f);
  Key("K"); // the game is paused: controls do nothing
  Key("L");
  EXPECT_EQ(r.controller->Count("GrowlButton"), 1);
  // The skill was on before the pause, so an L that got through would have turned it off.
  EXPECT_TRUE(StaticStatus_Player::NowPlayer.isUsingSkill);
  Key("Escape");
  EXPECT_FALSE(s.menuWindow->activeSelf());
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);

  // While the rate prompt holds the game, Escape does not open the menu over it.
  s.buttons->ShowRateWindow();
  Key("Escape");
  EXPECT_FALSE(s.menuWindow->activeSelf());
  // Closes the prompt so that game time runs again; otherwise the time scale checked at the end
  // would stay at 0.
  s.buttons->Rate_Later();

  // A hidden battle screen (the closing sequence) ignores the keys.
  r.hud->SetActive(false);
  // An opened menu would set the time scale to 0, which is why a scale of 1 shows that Escape was
  // ignored.
  Key("Escape");
  Key("K");
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);
  EXPECT_EQ(r.controller->Count("GrowlButton"), 1);
}

TEST_F(Menu, RatePromptComesAtTheTenthThirtiethAndNinetiethKill) {
  Rig r = StartRig();
  Screen s = BuildScreen(r);
  // Overrides the random draw made when the controller starts, so it has to come after
  // BuildScreen.
  s.buttons->isCanShowRateWindow = true;
  std::vector<int> promptedAt;
  for (int kill = 1; kill <= 300; ++kill) {
    StaticDinoPlay_ButtonController::CheckRate();
    if (s.rateWindow->activeSelf()) {
      promptedAt.push_back(kill);
      EXPECT_FLOAT_EQ(fw::Time::timeScale(), 0.0f);
      // Without closing the window here it would stay active and each later kill would be recorded
      // as a prompt.
      s.buttons->Rate_Later();
      EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);
    }
  }
  // The threshold starts at 10 and triples with each prompt. Kill 20 therefore brings none, and
  // the one after 270 would come at 810, beyond this loop.
  EXPECT_EQ(promptedAt, (std::vector<int>{10, 30, 90, 270}));
}

TEST_F(Menu, RatePromptCountsKillsEvenWhenNotOffered) {
  Rig r = StartRig();
  Screen s = BuildScreen(r);
  s.buttons->isCanShowRateWindow = false;
  for (int kill = 1; kill <= 29; ++kill) StaticDinoPlay_ButtonController::CheckRate();
  EXPECT_EQ(s.buttons->countShowRateWindow, 29);
  EXPECT_FALSE(s.rateWindow->activeSelf());
  // The count passed 10 and 20, yet the threshold is unchanged: it grows only when a prompt is
  // really shown.
  EXPECT_EQ(s.buttons->modShowRateWindow, 10);
}

TEST_F(Menu, RatingOpensTheStorePageAndStopsThePromptForGood) {
  std::vector<std::string> opened;
  // Records the address in place of opening it. The handler refers to a local list, so it is
  // removed again before the test ends.
  fw::SetOpenAddressHandlerForTesting([&](const std::string& url) { opened.push_back(url); });
  Rig r = StartRig();
  Screen s = BuildScreen(r);
  s.buttons->isCanShowRateWindow = true;
  for (int kill = 0; kill < 10; ++kill) StaticDinoPlay_ButtonController::CheckRate();
  ASSERT_TRUE(s.rateWindow->activeSelf());
  s.buttons->Rate_RateGame();
  fw::SetOpenAddressHandlerForTesting({});
  EXPECT_EQ(opened, std::vector<std::string>{StaticWord::androidMarket});
  EXPECT_FALSE(s.rateWindow->activeSelf());
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);
  EXPECT_EQ(store.GetInt("RateGame", 0), 1);
  // Brings the count to 40, past the second threshold of 30, where a prompt would have come
  // without the rating.
  for (int kill = 0; kill < 30; ++kill) StaticDinoPlay_ButtonController::CheckRate();
  EXPECT_FALSE(s.rateWindow->activeSelf());
}

TEST_F(Menu, PromptIsOfferedInFortyPercentOfBattlesUntilThePlayerRated) {
  auto offeredIn = [&](int battles) {
    int offered = 0;
    for (int i = 0; i < battles; ++i) {
      fw::GameObject& o = engine.CreateObject("ButtonController");
      auto& buttons = o.AddComponent<DinoPlay_ButtonController>();
      // The offer is drawn when the component starts, so each simulated battle needs a new
      // component and one step.
      Step();
      if (buttons.isCanShowRateWindow) ++offered;
      engine.Destroy(o);
    }
    return offered;
  };
  const int offered = offeredIn(1000);
  // With a chance of 0.4 the mean is 400 and the standard deviation about 15.5, so the limits lie
  // some 4.5 deviations away and chance alone hardly ever crosses them.
  EXPECT_GT(offered, 330);
  EXPECT_LT(offered, 470);
  store.SetInt("RateGame", 1);
  EXPECT_EQ(offeredIn(200), 0);
}

} // namespace
} // namespace battle_test
