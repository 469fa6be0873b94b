#include "content/Scenes.h"

#include "content/battle/BattleOpponents.h"
#include "content/home/MainMenu.h"
#include "content/home/SelectionTestScene.h"
#include "content/home/ShopPanels.h"
#include "content/home/UpgradePanel.h"
#include "content/scenes/BattleScene.h"
#include "content/scenes/BehavioursScene.h"
#include "content/scenes/BestiaryScene.h"
#include "content/scenes/HomeScene.h"
#include "content/scenes/ShowcaseScene.h"
#include "content/sprites/GameSprites.h"
#include "platform/core/Engine.h"

namespace content {

void RegisterScenes() {
  RegisterGameSprites();
  fw::Engine::RegisterScene("Fenwold_Home", BuildHomeScene);
  fw::Engine::RegisterScene("Showcase", BuildShowcaseScene);
  fw::Engine::RegisterScene(kBehavioursScene, BuildBehavioursScene);
  fw::Engine::RegisterScene(kBestiaryScene, BuildBestiaryScene);
  fw::Engine::RegisterScene(kBattleScene, BuildBattleScene);
  // The battle's opponents, spawner, fountains, mission detail and closing sequences join the scene through
  // its builder hook.
  SetBattleOpponentsBuilder(battle::BuildBattleOpponents);
  // The selection screens on their own (tests, screenshots).
  fw::Engine::RegisterScene("Test_HomeSelection", home::BuildSelectionTestScene);
  fw::Engine::RegisterScene("Test_HomeUpgrade", home::BuildUpgradeTestScene);
  fw::Engine::RegisterScene("Test_HomeMenu", home::BuildMainMenuTestScene);
  fw::Engine::RegisterScene("Test_HomeShop", home::BuildShopTestScene);
}

} // namespace content
