/*
 * Runs one play session from the opening panel to the game-over panel. Physics steps turn the
 * ball's height into a score, and score changes drive the view and the theme through messages.
 * GameOver sets `isGameOver`, which freezes the score for the rest of the scene. The quit panel
 * has its own flag and is handled per frame, whether or not the run is over.
 */
#include "runner/GamePlay_GameController.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/os/ApplicationFlags.h"
#include "platform/store/KeyValueStore.h"
#include "runner/RunnerSound.h"

#include <cmath>

namespace {
void Show(const fw::ObjectRef& object, bool shown) {
  if (fw::GameObject* o = object.get()) o->SetActive(shown);
}
void Open(const fw::ObjectRef& panel) {
  if (fw::GameObject* o = panel.get()) {
    o->SetActive(true);
    o->SendMessage("RunAnimationStart");
  }
}
void SetText(const fw::Ref<fw::Text>& label, const std::string& text) {
  if (fw::Text* t = label.get()) t->text = text;
}
} // namespace

void GamePlay_GameController::DeclareMessages(fw::MessageTableBuilder<GamePlay_GameController>& t) {
  t.Add("GameOver", &GamePlay_GameController::GameOver);
  t.Add("CancelQuitGame", &GamePlay_GameController::CancelQuitGame);
}

void GamePlay_GameController::Start() {
  // The counter is static, so it carries on when a retry builds a new controller.
  ++count;
  Open(Playing);
  Show(GameOver_UI, false);
  Show(QuitGameUI, false);
}

void GamePlay_GameController::FixedUpdate() {
  if (isGameOver) return;
  // A ball that is gone or about to be destroyed leaves the score at its last value.
  if (const fw::GameObject* ball = player.get(); ball && !ball->IsPendingDestroy())
    UpdateScore(ball->transform().position().y);
}

void GamePlay_GameController::Update() {
  if (fw::Input::GetKeyDown("Escape")) BackPressed();
}

void GamePlay_GameController::UpdateScore(float height) {
  // At height -9 the sum is -5.5, which gives 5; at the height of 2 it is exactly 0.
  const int32_t s = static_cast<int32_t>(std::trunc(std::fabs(0.5f * height - 1.0f)));
  // Steps that leave the score unchanged stop here; otherwise a ball resting at 5 would send
  // "SpeedUp" on every step.
  if (s == Score) return;
  Score = s;
  SetText(Score_Show, "SCORE : " + std::to_string(s));
  if (s != 0 && s % 5 == 0)
    if (fw::GameObject* view = MyCamera.get()) view->SendMessage("SpeedUp");
  if (s != 0 && s % 50 == 0)
    if (fw::GameObject* theme = ThemeController.get()) theme->SendMessage("BlockLevelUp");
}

void GamePlay_GameController::GameOver() {
  // One run ends once: a second deadly touch in the same step must not count or store twice.
  if (isGameOver) return;
  RunnerSound::Play(DeadSound);
  Show(Playing, false);
  isGameOver = true;

  fw::KeyValueStore& store = fw::Store();
  // A missing entry reads as 0, and a score that only equals the best is not written again.
  if (store.GetInt(kBestScoreKey, 0) < Score) store.SetInt(kBestScoreKey, Score);

  fw::Engine& engine = gameObject().engine();
  if (fw::GameObject* generator = ObstacleGenerator.get()) engine.Destroy(*generator);
  if (fw::GameObject* view = MyCamera.get()) view->SendMessage("SetStop");

  // Runs 1 and 2 ask for nothing, run 3 does, then run 6.
  if (count % 3 == 0)
    if (fw::GameObject* ads = engine.Find(advertObjectName)) ads->SendMessage("ShowAdsOnFail");

  Open(GameOver_UI);
  // Read after the store above, so a new record already appears as the best score.
  SetText(GameOver_BestScore_Show, "BEST SCORE : " + std::to_string(store.GetInt(kBestScoreKey, 0)));
  SetText(GameOver_Score_Show, "SCORE : " + std::to_string(Score));
}

void GamePlay_GameController::BackPressed() {
  if (isQuitGame) {
    fw::RequestQuit();
    return;
  }
  isQuitGame = true;
  Open(QuitGameUI);
}

void GamePlay_GameController::CancelQuitGame() {
  isQuitGame = false;
  Show(QuitGameUI, false);
}
