/*
 * Answers the scene and rating buttons: both scene operations run one shared routine, while rating
 * acts at once.
 */
#include "runner/ButtonController.h"

#include "platform/core/Engine.h"
#include "platform/os/OpenAddress.h"
#include "runner/RunnerSound.h"

void ButtonController::DeclareMessages(fw::MessageTableBuilder<ButtonController>& t) {
  t.Add("NextScene", &ButtonController::NextScene);
  t.Add("NextHome", &ButtonController::NextHome);
  t.Add("RateMe", &ButtonController::RateMe);
}

// The name is taken by value because the routine goes on after its caller has returned, so it
// needs its own copy across the wait.
fw::Routine ButtonController::LoadAfterClick(std::string scene) {
  RunnerSound::Play(clickSound);
  co_await fw::WaitForSeconds{kWaitSeconds};
  if (!scene.empty()) gameObject().engine().LoadScene(scene);
}

void ButtonController::NextScene() { StartRoutine(LoadAfterClick(nextScene)); }
void ButtonController::NextHome() { StartRoutine(LoadAfterClick(homeScene)); }

void ButtonController::RateMe() {
  RunnerSound::Play(clickSound);
  if (!rateAddress.empty()) fw::OpenAddress(rateAddress);
}
