/*
 * Turns menu presses and keys into a scene load, a store page or a quit request. The play button
 * and the keys meet in TapToPlay, so both pass the same guard. `isQuitGame` carries the quit
 * question from one frame to the next: one Escape sets it, another while it is set asks to quit,
 * and cancelling clears it.
 */
#include "runner/MainMenu_ButtonController.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/os/ApplicationFlags.h"
#include "platform/os/OpenAddress.h"
#include "runner/RunnerSceneLoader.h"
#include "runner/RunnerSound.h"
#include "state/StaticWord.h"

void MainMenu_ButtonController::DeclareMessages(fw::MessageTableBuilder<MainMenu_ButtonController>& t) {
  t.Add("TapToPlay", &MainMenu_ButtonController::TapToPlay);
  t.Add("Rate", &MainMenu_ButtonController::Rate);
  t.Add("LeaderBoard", &MainMenu_ButtonController::LeaderBoard);
  t.Add("CancelQuitGame", &MainMenu_ButtonController::CancelQuitGame);
}

void MainMenu_ButtonController::TapToPlay() {
  RunnerSound::Play(clickSound);
  // Later presses get the first click only; the second sound marks the one that starts the load.
  if (loading_) return;
  loading_ = true;
  RunnerSound::Play(clickSound2);
  StartRoutine(RunnerSceneLoader::LoadScene(*this, TapToPlaySceneName));
}

void MainMenu_ButtonController::Rate() {
  RunnerSound::Play(clickSound);
  if (!StaticWord::androidMarket.empty()) fw::OpenAddress(StaticWord::androidMarket);
}

void MainMenu_ButtonController::LeaderBoard() { RunnerSound::Play(clickSound); }

void MainMenu_ButtonController::CancelQuitGame() {
  RunnerSound::Play(clickSound);
  isQuitGame = false;
  if (fw::GameObject* panel = QuitGameUI.get()) panel->SetActive(false);
}

void MainMenu_ButtonController::Update() {
  if (fw::Input::GetKeyDown("Escape")) {
    if (isQuitGame) {
      fw::RequestQuit();
      return;
    }
    isQuitGame = true;
    if (fw::GameObject* panel = QuitGameUI.get()) {
      panel->SetActive(true);
      panel->SendMessage("RunAnimationStart");
    }
    return;
  }
  // While the quit panel is open, these keys must not start a run behind it.
  if (!isQuitGame && (fw::Input::GetKeyDown("Space") || fw::Input::GetKeyDown("Enter") || fw::Input::GetKeyDown("J"))) TapToPlay();
}
