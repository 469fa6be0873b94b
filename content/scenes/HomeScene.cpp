#include "content/scenes/HomeScene.h"

#include "channel/Fading.h"
#include "content/channel/PrivacyPanel.h"
#include "content/home/HomeSet.h"
#include "content/home/MainMenu.h"
#include "content/home/MissionPanel.h"
#include "content/home/OfferPanels.h"
#include "content/home/SelectionPanel.h"
#include "content/home/SettingsPanel.h"
#include "content/home/ShopPanels.h"
#include "content/home/TopBar.h"
#include "content/home/UpgradePanel.h"
#include "content/models/DinoModelBuilder.h"
#include "content/models/DinoSpecies.h"
#include "content/sprites/GameSprites.h"
#include "content/ui/UiKit.h"
#include "home/DinoHome_ButtonController.h"
#include "home/DinoHome_GameController.h"
#include "platform/core/Engine.h"

namespace content {

namespace {

// A character's model as a template for the stands to copy, turned to face the camera.
fw::GameObject& CharacterModel(fw::Engine& engine, const char* species, float scale) {
  fw::GameObject& model = CreateDinosaurTemplate(engine, species, false);
  model.transform().SetLocalEulerAngles(glm::vec3(0.0f, home::set::kModelYaw, 0.0f));
  model.transform().SetLocalScale(glm::vec3(scale));
  return model;
}

} // namespace

void BuildHomeScene(fw::Engine& engine) {
  fw::Engine& e = engine;
  RegisterGameSprites();

  // 1. The controller first: its set-up runs when it is created, so every panel built below starts from
  //    up-to-date progress (and its Start, which shows the balances, runs after all of them are wired).
  DinoHome_GameController& controller = e.CreateObject("GameController").AddComponent<DinoHome_GameController>();
  // The fade of the mission start (it survives the scene change, so the battle opens from black).
  Fading::Ensure(e);

  // 2. The 3D clearing: camera at the main-menu view, sun, ground and scenery, the two display stands.
  const home::HomeSetObjects set = home::BuildHomeSet(e);

  // 3. One canvas for the whole screen. Inside it, later siblings draw above earlier ones and take presses
  //    first, so the builders below run from the bottom layer to the top one.
  fw::GameObject& canvas = ui::Canvas(e, "HomeCanvas");

  // 4. The main menu (and its button controller with the click and close sounds), the settings panel it
  //    opens and the music; then the stand's turn buttons and touch area inside the menu group, so they hide
  //    with it when the selection view comes up.
  const home::MainMenuParts menu = home::BuildMainMenu(e, canvas, controller);
  home::BuildSettingsPanel(e, canvas, *menu.buttons);
  home::BuildHomeMusic(e);
  home::BuildStandControls(e, *menu.mainMenu, *set.mainMenuBase);

  // 5. The balances along the top, the reward banner and the balance effects (the controller's
  //    showGold_text, showGem_text and goldGemBuyEffectController).
  const home::TopBarObjects top = home::BuildTopBar(e, canvas, controller);

  // 6. The free-item gift and its panel. The gift button belongs to the main screen: it goes into the menu
  //    group, so it hides with it while the selection view is up (its panel stays an overlay of the canvas).
  home::BuildFreeItemOffer(e, canvas, controller).SetParent(menu.mainMenu);

  // 7. The selection view and the mission list: it hides the main menu and the balances while it is up and
  //    puts the real character models on the stands.
  home::SelectionScreenDef selection;
  selection.camera = set.camera;
  selection.showModel_mainMenu = set.showModel_mainMenu;
  selection.showModel_select = set.showModel_select;
  selection.charModel = {&CharacterModel(e, kPlayerAllosaurus, home::set::kAllosaurusScale),
                         &CharacterModel(e, kPlayerMountainDragon, home::set::kMountainDragonScale)};
  selection.mainMenu = menu.mainMenu;
  selection.show_Gold = top.show_Gold;
  selection.show_Gem = top.show_Gem;
  selection.click_sound = menu.buttons->click_sound;
  selection.close_sound = menu.buttons->close_sound;
  const home::SelectionScreen screen = home::BuildSelectionScreen(e, canvas, controller, selection);
  home::BuildMissionPanel(e, canvas, *screen.buttons);

  // 8. The upgrade screen (its particles burst at the main-menu stand) and the badge on the menu's button.
  home::BuildUpgradePanel(e, canvas, controller, set.showModel_mainMenu);
  home::BuildUpgradeBadge(e, *menu.upgradeButton, controller);

  // 9. The shop panels last of the overlays: the gem panel opens over any other panel (the fourth defeat,
  //    a price in gems from the shop), so it must draw on top.
  home::BuildShopPanels(e, canvas, controller, *top.effects);

  // 10. The reward banner ("RECEIVE … GOLD") plays over whichever panel bought the reward: above them all.
  if (fw::GameObject* banner = canvas.Find("FadeEffectShowText")) {
    banner->SetParent(nullptr);
    banner->SetParent(&canvas); // to the end of the canvas's children: drawn last
  }

  // 11. Last of all, the main menu takes the panels built above and binds the buttons named after its
  //     operations (every overlay's MainMenu_Close, the shop's tabs, the gem panel's close).
  home::ConnectMainMenu(e, *menu.buttons);

  // 12. The privacy consent, on its own canvas above everything (shown at the first visit of a program start
  //     on channels with a privacy policy).
  channel::BuildPrivacyPanel(e);
}

} // namespace content
