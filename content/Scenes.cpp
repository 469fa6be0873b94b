/*
 * Fills the engine's scene table and answers which games this program carries. RegisterScenes
 * pairs scene names with their builders; the two queries walk kGames and ask the engine whether a
 * game's first scene is registered. They therefore depend on RegisterScenes having run: called
 * earlier, they miss the scenes it adds.
 */
#include "content/Scenes.h"

#include "content/battle/BattleOpponents.h"
#include "content/home/MainMenu.h"
#include "content/home/SelectionTestScene.h"
#include "content/home/ShopPanels.h"
#include "content/home/UpgradePanel.h"
#include "content/scenes/BattleScene.h"
#include "content/scenes/BehavioursScene.h"
#include "content/scenes/BestiaryScene.h"
#include "content/scenes/HealthScene.h"
#include "content/scenes/HomeScene.h"
#include "content/scenes/MutariaFoodScene.h"
#include "content/scenes/MutariaHomeScene.h"
#include "content/scenes/RunnerMenuScene.h"
#include "content/scenes/RunnerPlayScene.h"
#include "content/scenes/ShowcaseScene.h"
#include "content/sprites/GameSprites.h"
#include "content/sprites/PetSprites.h"
#include "platform/core/Engine.h"

namespace content {

void RegisterScenes() {
  RegisterGameSprites();
  RegisterPetSprites();
  // The start-up notice: opened first, it hands over to the game's first scene.
  fw::Engine::RegisterScene("health", BuildHealthScene);
  // This name must equal the firstScene of "dino" in kGames: changed here alone, "dino" would drop
  // out of BuiltGames and FirstSceneOfGame("dino") would return an empty string.
  fw::Engine::RegisterScene("Fenwold_Home", BuildHomeScene);
  fw::Engine::RegisterScene("Showcase", BuildShowcaseScene);
  // The DNA-evolution pet game.
  fw::Engine::RegisterScene("Mutaria_Home", BuildMutariaHomeScene);
  fw::Engine::RegisterScene("Mutaria_Food", BuildMutariaFoodScene);
  fw::Engine::RegisterScene(kBehavioursScene, BuildBehavioursScene);
  fw::Engine::RegisterScene(kBestiaryScene, BuildBestiaryScene);
  fw::Engine::RegisterScene(kBattleScene, BuildBattleScene);
  // The ball-runner.
  fw::Engine::RegisterScene("Runner_Menu", BuildRunnerMenuScene);
  fw::Engine::RegisterScene("Runner_Play", BuildRunnerPlayScene);
  // The lambda fixes the second argument at 2, since a registered builder is called with the
  // engine alone.
  fw::Engine::RegisterScene("Test_RunnerTheme2", [](fw::Engine& e) { BuildRunnerThemeTestScene(e, 2); });
  // The battle's opponents, spawner, fountains, mission detail and closing sequences join the scene through
  // its builder hook.
  SetBattleOpponentsBuilder(battle::BuildBattleOpponents);
  // The selection screens on their own (tests, screenshots).
  fw::Engine::RegisterScene("Test_HomeSelection", home::BuildSelectionTestScene);
  fw::Engine::RegisterScene("Test_HomeUpgrade", home::BuildUpgradeTestScene);
  fw::Engine::RegisterScene("Test_HomeMenu", home::BuildMainMenuTestScene);
  fw::Engine::RegisterScene("Test_HomeShop", home::BuildShopTestScene);
}

std::vector<std::string> BuiltGames() {
  std::vector<std::string> names;
  for (const GameEntry& game : kGames)
    if (fw::Engine::SceneExists(game.firstScene)) names.push_back(game.name);
  return names;
}

// The match is exact, case included: "pet" gives "Mutaria_Home" once that scene is registered,
// while "Pet" falls through to the empty string.
std::string FirstSceneOfGame(const std::string& name) {
  for (const GameEntry& game : kGames)
    if (name == game.name && fw::Engine::SceneExists(game.firstScene)) return game.firstScene;
  return {};
}

} // namespace content
