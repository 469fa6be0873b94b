/*
 * Sends presses on the game-over panel on to a scene load, a store page or the games list. Retry
 * and Home share Load, where `loading_` lets through the first request of either kind. Start looks
 * up the run's controller, and Update reads its flags each frame to decide whether the keys count
 * as a retry.
 */
#include "runner/GamePlay_ButtonController.h"

#include "channel/Constant.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/os/OpenAddress.h"
#include "runner/GamePlay_GameController.h"
#include "runner/RunnerSceneLoader.h"
#include "runner/RunnerSound.h"
#include "state/StaticWord.h"

void GamePlay_ButtonController::DeclareMessages(fw::MessageTableBuilder<GamePlay_ButtonController>& t) {
  t.Add("GameOver_Retry", &GamePlay_ButtonController::GameOver_Retry);
  t.Add("GameOver_Home", &GamePlay_ButtonController::GameOver_Home);
  t.Add("GameOver_Rate", &GamePlay_ButtonController::GameOver_Rate);
  t.Add("GameOver_MoreGame", &GamePlay_ButtonController::GameOver_MoreGame);
  t.Add("GameOver_LeaderBoard", &GamePlay_ButtonController::GameOver_LeaderBoard);
}

void GamePlay_ButtonController::Load(const std::string& scene) {
  RunnerSound::Play(clickSound);
  // The click comes before this test, so a repeated press is still heard but starts no second
  // routine. Nothing here clears the flag again.
  if (loading_) return;
  loading_ = true;
  StartRoutine(RunnerSceneLoader::LoadScene(*this, scene));
}

void GamePlay_ButtonController::GameOver_Retry() { Load(gameObject().engine().sceneName()); }
void GamePlay_ButtonController::GameOver_Home() { Load(HomeSceneName); }

void GamePlay_ButtonController::GameOver_Rate() {
  RunnerSound::Play(clickSound);
  if (!StaticWord::androidMarket.empty()) fw::OpenAddress(StaticWord::androidMarket);
}

void GamePlay_ButtonController::GameOver_MoreGame() {
  RunnerSound::Play(clickSound);
  Constant::moreGame();
}

void GamePlay_ButtonController::GameOver_LeaderBoard() { RunnerSound::Play(clickSound); }

void GamePlay_ButtonController::Start() { game_ = gameObject().GetComponent<GamePlay_GameController>(); }

void GamePlay_ButtonController::Update() {
  const GamePlay_GameController* game = game_.get();
  // With no controller found, the keys do nothing. An open quit panel also holds them back, so a
  // key pressed there cannot restart the run.
  if (!game || !game->isGameOver || game->isQuitGame || loading_) return;
  if (fw::Input::GetKeyDown("Space") || fw::Input::GetKeyDown("Enter") || fw::Input::GetKeyDown("J")) GameOver_Retry();
}
