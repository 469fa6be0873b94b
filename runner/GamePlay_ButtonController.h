// The ball-runner's game-over buttons. Each plays `clickSound` first. Retry reloads the current scene and
// Home loads `HomeSceneName`, both through the fading scene loader and only once per scene (a second press
// while the fade runs would load twice); Rate opens the game's store page, MoreGame the maker's list of
// games; LeaderBoard plays the click only. On the keyboard (or a gamepad's A button), Space or Enter is
// RETRY once the run is over (the GamePlay_GameController on the same object says so).
//
// Named operations: "GameOver_Retry", "GameOver_Home", "GameOver_Rate", "GameOver_MoreGame",
// "GameOver_LeaderBoard".
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

#include <string>

class GamePlay_GameController;

class GamePlay_ButtonController : public fw::Behaviour<GamePlay_ButtonController> {
public:
  fw::ClipId clickSound = 0;
  std::string HomeSceneName;

  void GameOver_Retry();
  void GameOver_Home();
  void GameOver_Rate();
  void GameOver_MoreGame();
  void GameOver_LeaderBoard();

  void Start() override;
  void Update() override;

  static void DeclareMessages(fw::MessageTableBuilder<GamePlay_ButtonController>& t);

private:
  void Load(const std::string& scene);
  bool loading_ = false;
  fw::Ref<GamePlay_GameController> game_; // the run's controller on the same object, found at start
};
