// The ball-runner's main menu buttons, and its quit panel.
//
// Each button plays `clickSound` first. TapToPlay (also Space, Enter or a gamepad's A button) then, once per menu visit, plays
// `clickSound2` and loads `TapToPlaySceneName` through the fading scene loader; Rate opens the game's store
// page; LeaderBoard plays the click only. Escape opens the quit panel and quits while it is open;
// CancelQuitGame closes it.
//
// Named operations: "TapToPlay", "Rate", "LeaderBoard", "CancelQuitGame".
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

class MainMenu_ButtonController : public fw::Behaviour<MainMenu_ButtonController> {
public:
  fw::ClipId clickSound = 0;
  fw::ClipId clickSound2 = 0;
  std::string TapToPlaySceneName;
  fw::ObjectRef QuitGameUI;
  bool isQuitGame = false;

  void TapToPlay();
  void Rate();
  void LeaderBoard();
  void CancelQuitGame();
  // The play scene has been asked for on this visit.
  bool isLoading() const { return loading_; }

  void Update() override;

  static void DeclareMessages(fw::MessageTableBuilder<MainMenu_ButtonController>& t);

private:
  bool loading_ = false;
};
