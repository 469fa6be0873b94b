/*
 * Fills the "runner" object from what the open scene holds. A game controller or a menu controller
 * marks a runner scene; with neither, the dump is left untouched. Values whose object is absent
 * become 0, false or null, so the keys are the same in either scene.
 */
#include "app/RunnerDump.h"

#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "runner/GamePlay_GameController.h"
#include "runner/GamePlay_ThemeController.h"
#include "runner/HouseInterstitial.h"
#include "runner/MainMenu_ButtonController.h"
#include "runner/MuteButton.h"
#include "runner/MyCameraMove.h"

namespace app {

void DumpRunner(nlohmann::json& dump) {
  fw::Engine& engine = fw::Engine::Current();
  auto* game = engine.FindObjectOfType<GamePlay_GameController>();
  auto* menu = engine.FindObjectOfType<MainMenu_ButtonController>();
  if (!game && !menu) return;
  nlohmann::json r;
  r["scene"] = engine.sceneName();
  r["bestScore"] = fw::Store().GetInt(GamePlay_GameController::kBestScoreKey, 0);
  r["runCount"] = GamePlay_GameController::count;
  r["isMute"] = MuteButton::isMute;
  r["advertShown"] = HouseInterstitial::shownCount;
  r["score"] = game ? game->Score : 0;
  r["isGameOver"] = game ? game->isGameOver : false;
  // Without a game the menu can't be null, because of the early return above.
  r["isQuitGame"] = game ? game->isQuitGame : menu->isQuitGame;
  const auto* view = engine.FindObjectOfType<MyCameraMove>();
  r["speed"] = view ? view->speed : 0.0f;
  const auto* theme = engine.FindObjectOfType<GamePlay_ThemeController>();
  r["themeLevel"] = theme ? theme->level : 0;
  // Stays null unless a ball is found that is not already marked for destruction.
  r["ballPosition"] = nullptr;
  if (game)
    if (const fw::GameObject* ball = game->player.get(); ball && !ball->IsPendingDestroy()) {
      const glm::vec3 p = ball->transform().position();
      r["ballPosition"] = {p.x, p.y, p.z};
    }
  int pieces = 0;
  // A prefix test on root objects only: "Piece_3" counts, "MyPiece_3" or a piece under a parent
  // does not.
  for (const fw::GameObject* root : engine.roots())
    if (root->name.rfind("Piece_", 0) == 0 && !root->IsPendingDestroy()) ++pieces;
  r["pieces"] = pieces;
  dump["runner"] = std::move(r);
}

} // namespace app
