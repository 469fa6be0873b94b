#include "content/scenes/HomeScene.h"

#include "channel/Fading.h"
#include "content/home/MainMenu.h"
#include "content/home/MissionPanel.h"
#include "content/home/SelectionPanel.h"
#include "content/home/SettingsPanel.h"
#include "content/home/UpgradePanel.h"
#include "content/ui/UiKit.h"
#include "home/DinoHome_GameController.h"
#include "platform/core/Engine.h"

namespace content {

void BuildHomeScene(fw::Engine& engine) {
  // The controller comes first: its set-up runs when it is created, before any panel starts.
  fw::GameObject& controller = engine.CreateObject("GameController");
  controller.AddComponent<DinoHome_GameController>();

  // --- main menu, settings panel and music (first: the overlays built later draw above the menu) ---------
  {
    fw::GameObject* canvas = engine.Find("HomeCanvas");
    if (!canvas) canvas = &ui::Canvas(engine, "HomeCanvas");
    DinoHome_GameController& gameController = *controller.GetComponent<DinoHome_GameController>();
    home::MainMenuParts menu = home::BuildMainMenu(engine, *canvas, gameController);
    home::BuildSettingsPanel(engine, *canvas, *menu.buttons);
  }

  // --- selection view, mission list and the fade (after the main menu and the balances, which it hides) ----
  {
    Fading::Ensure(engine);
    DinoHome_GameController& gameController = *controller.GetComponent<DinoHome_GameController>();
    fw::GameObject* canvas = engine.Find("HomeCanvas");
    if (!canvas) canvas = &ui::Canvas(engine, "HomeCanvas");
    home::SelectionScreenDef selection;
    selection.camera = engine.Find("Main Camera");
    selection.mainMenu = engine.Find("mainMenu");
    selection.show_Gold = engine.Find("show_Gold");
    selection.show_Gem = engine.Find("show_Gem");
    home::SelectionScreen screen = home::BuildSelectionScreen(engine, *canvas, gameController, selection);
    home::BuildMissionPanel(engine, *canvas, *screen.buttons);
  }

  // --- upgrade screen (ability rows and level panel) and the badge on the main menu's upgrade button --------
  {
    DinoHome_GameController& gameController = *controller.GetComponent<DinoHome_GameController>();
    fw::GameObject* canvas = engine.Find("HomeCanvas");
    if (!canvas) canvas = &ui::Canvas(engine, "HomeCanvas");
    home::BuildUpgradePanel(engine, *canvas, gameController, engine.Find("ShowModel_MainMenu"));
    if (fw::GameObject* upgradeButton = canvas->Find("mainMenu/MainMenu_Upgrade"))
      home::BuildUpgradeBadge(engine, *upgradeButton, gameController);
  }

  // --- the main menu finds the panels built above and binds their menu buttons (keep this last) ----------
  home::ConnectMainMenu(engine,
                        home::MenuButtonController(engine, *controller.GetComponent<DinoHome_GameController>()));
}

} // namespace content
