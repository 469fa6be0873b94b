// The battle screen's pause menu, the occasional prompt to rate the game, and the desktop's keys for the
// on-screen controls.
//
// Pause menu: MenuButton shows MenuWindow, tells the object above it to refresh its gold and gem labels
// ("SetShowGoldAndGem") and stops game time; MenuCloseButton starts it again.
// Rate prompt: when the scene starts, a player who never chose to rate (stored "RateGame" 0) gets the prompt
// in 40 % of battles (a draw of 0..9 at most 3). It then comes at the 10th, 30th, 90th, ... enemy death of
// the battle (CheckRate, through StaticDinoPlay_ButtonController) and stops game time until answered.
// Rate_RateGame opens the store page and stores "RateGame" 1 for good.
//
// Keys (each frame, also while paused), pressing the on-screen widget so that its own rules apply
// (cool-down, lock, energy; a hidden battle screen ignores them): J attack, K growl, Shift run, L skill;
// Escape opens the menu, or closes it when open. J, K, Shift and L do nothing while game time is stopped or
// either window is shown; Escape does not open the menu while game time is stopped by something else.
//
// Named operations: "MenuButton", "MenuCloseButton", "Rate_Later", "Rate_RateGame", "CheckRate",
// "ShowRateWindow".
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/store/StoredProperty.h"

class DinoPlay_ButtonController : public fw::Behaviour<DinoPlay_ButtonController> {
public:
  fw::ObjectRef MenuWindow;     // the pause menu; its parent answers "SetShowGoldAndGem"
  fw::ObjectRef RateWindow;     // the rate prompt
  fw::ClipId click_sound = 0;
  fw::ClipId close_sound = 0;
  int countShowRateWindow = 0;  // enemy deaths counted in this battle
  int modShowRateWindow = 10;   // the prompt comes when the count is a multiple of this; tripled each time
  bool isCanShowRateWindow = false;

  // The widgets the keys press (a fw::Button is clicked, a fw::Toggle flipped); absent ones are skipped.
  fw::ObjectRef attackButton;   // J    ("AttackButton")
  fw::ObjectRef growlButton;    // K    ("GrowlButton")
  fw::ObjectRef runToggle;      // Shift ("Run")
  fw::ObjectRef skillToggle;    // L    ("Skill")
  fw::ObjectRef menuButton;     // Escape while the menu is closed ("MenuButton")
  fw::ObjectRef menuCloseButton; // Escape while it is open ("MenuCloseButton")

  static fw::StoredInt RateGame; // "RateGame": 1 once the player chose to rate

  void Start() override;
  void Update() override;

  void MenuButton();
  void MenuCloseButton();
  void CheckRate();
  void ShowRateWindow();
  void Rate_Later();
  void Rate_RateGame();

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_ButtonController>& t);

private:
  bool IsShown(const fw::ObjectRef& window) const;
};
