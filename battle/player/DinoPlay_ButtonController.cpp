/*
 * Turns key presses into widget presses and lets two windows stop and restart game time. Update
 * does not call the menu operations itself; it presses the scene's widgets. Showing either window
 * sets the global time scale to 0 and closing it sets 1, and Update reads that scale and the
 * windows' visibility to decide which keys count.
 */
#include "battle/player/DinoPlay_ButtonController.h"

#include "battle/player/DinoPlay_Sound.h"
#include "battle/player/StaticDinoPlay_ButtonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/os/OpenAddress.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "state/StaticWord.h"

fw::StoredInt DinoPlay_ButtonController::RateGame{"RateGame", 0};

void DinoPlay_ButtonController::DeclareMessages(fw::MessageTableBuilder<DinoPlay_ButtonController>& t) {
  using B = DinoPlay_ButtonController;
  t.Add("MenuButton", &B::MenuButton);
  t.Add("MenuCloseButton", &B::MenuCloseButton);
  t.Add("Rate_Later", &B::Rate_Later);
  t.Add("Rate_RateGame", &B::Rate_RateGame);
  t.Add("CheckRate", &B::CheckRate);
  t.Add("ShowRateWindow", &B::ShowRateWindow);
}

namespace {

void SetShown(const fw::ObjectRef& object, bool shown) {
  if (fw::GameObject* o = object.get()) o->SetActive(shown);
}

// Presses the widget on `control` as a pointer would: a hidden, disabled or locked widget ignores it.
void Press(const fw::ObjectRef& control) {
  fw::GameObject* o = control.get();
  if (!o) return;
  // The button is looked for first, so an object carrying both widgets is clicked and its toggle
  // left alone.
  if (fw::Button* button = o->GetComponent<fw::Button>()) button->Click();
  else if (fw::Toggle* toggle = o->GetComponent<fw::Toggle>()) toggle->Flip();
}

} // namespace

void DinoPlay_ButtonController::Start() {
  StaticDinoPlay_ButtonController::buttonController = this;
  // The draw is taken only for a player who has not rated, as it always was, so seeded runs stay the same.
  if (RateGame == 0 && fw::Random::Range(0, 10) <= 3) isCanShowRateWindow = true;
}

bool DinoPlay_ButtonController::IsShown(const fw::ObjectRef& window) const {
  fw::GameObject* o = window.get();
  // An absent window counts as closed, so a scene without a rate prompt still lets Escape open the
  // menu.
  return o && o->activeInHierarchy();
}

void DinoPlay_ButtonController::Update() {
  using fw::Input::GetKeyDown;
  if (GetKeyDown("Escape")) {
    // With only the rate prompt up neither branch is taken, so Escape cannot dismiss it.
    if (IsShown(MenuWindow)) Press(menuCloseButton);
    else if (!IsShown(RateWindow) && fw::Time::timeScale() > 0.0f) Press(menuButton);
    return;
  }
  if (fw::Time::timeScale() <= 0.0f || IsShown(MenuWindow) || IsShown(RateWindow)) return;
  if (GetKeyDown("J")) Press(attackButton);
  if (GetKeyDown("K")) Press(growlButton);
  if (GetKeyDown("LeftShift") || GetKeyDown("RightShift")) Press(runToggle);
  if (GetKeyDown("L")) Press(skillToggle);
}

void DinoPlay_ButtonController::MenuButton() {
  fw::GameObject* window = MenuWindow.get();
  if (window) {
    window->SetActive(true);
    if (fw::GameObject* above = window->parent()) above->SendMessage("SetShowGoldAndGem");
  }
  DinoPlay_Sound::PlayInterface(click_sound);
  fw::Time::SetTimeScale(0.0f);
}

void DinoPlay_ButtonController::MenuCloseButton() {
  // Game time returns to 1 whatever it was when the menu opened; no earlier scale is remembered.
  fw::Time::SetTimeScale(1.0f);
  SetShown(MenuWindow, false);
  DinoPlay_Sound::PlayInterface(close_sound);
}

void DinoPlay_ButtonController::CheckRate() {
  ++countShowRateWindow;
  // Calls are counted even while the prompt is not allowed. The test for a positive modulus keeps
  // a scene value of 0 from causing a remainder by zero.
  if (isCanShowRateWindow && modShowRateWindow > 0 && countShowRateWindow % modShowRateWindow == 0) {
    ShowRateWindow();
    modShowRateWindow *= 3;
  }
}

void DinoPlay_ButtonController::ShowRateWindow() {
  SetShown(RateWindow, true);
  fw::Time::SetTimeScale(0.0f);
}

void DinoPlay_ButtonController::Rate_Later() {
  fw::Time::SetTimeScale(1.0f);
  SetShown(RateWindow, false);
  DinoPlay_Sound::PlayInterface(close_sound);
}

void DinoPlay_ButtonController::Rate_RateGame() {
  fw::OpenAddress(StaticWord::androidMarket);
  fw::Time::SetTimeScale(1.0f);
  SetShown(RateWindow, false);
  DinoPlay_Sound::PlayInterface(close_sound);
  RateGame = 1;
  // Needed besides the stored value, which is read only in Start and so would not stop prompts
  // later in this battle.
  isCanShowRateWindow = false;
}
