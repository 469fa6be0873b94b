// The Home main menu: the buttons that open the overlay panels, the button controller that shows and hides
// them, its click and close sounds, and the binding of the panels that other builders make.
//
// Objects (under the canvas, group "mainMenu", hidden while the selection view is up):
//   mainMenu/MainMenu_Mission       to the selection view (the component offering "MainMenu_Mission")
//   mainMenu/MainMenu_Upgrade       the upgrade panel (the badge goes on this button)
//   mainMenu/MainMenu_Shop          the item shop, gold page
//   mainMenu/MainMenu_Setting       the settings panel
//   mainMenu/MainMenu_GoldItemShop  the item shop, gold page
//   mainMenu/MainMenu_GemItemShop   the item shop, second page (the character offer and the timed packs)
// and the root "ButtonController" (DinoHome_ButtonController) with children "click_sound" and "close_sound".
// The small gem panel opens from the top bar's show_Gem/MainMenu_MiniShop (TopBar.h), bound by its name.
//
// The panels are found by name when ConnectMainMenu runs: "mainMenu_Upgrade", "mainMenu_ItemShop",
// "mainMenu_Setting", "MiniShop". Every button in the scene named after one of the button controller's menu
// operations (MainMenu_Close inside the overlays, MainMenu_MiniShop_Close in the mini shop, the shop's page
// tabs MainMenu_GoldItemShop and MainMenu_GemItemShop, ...) that has no listener yet is bound to it.
#pragma once

#include "platform/core/Engine.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

class DinoHome_BackgroundMusic;
class DinoHome_ButtonController;
class DinoHome_GameController;
class DinoHome_Sound;

namespace content::home {

// The main menu's and the settings panel's settings, in one place.
namespace menu {
inline constexpr const char* kClickSound = "click";
inline constexpr const char* kCloseSound = "close";
inline constexpr const char* kMusic = "music-home";
inline constexpr float kMusicVolume = 0.55f;       // the loop sits under the interface sounds
inline constexpr float kPanelOpenSeconds = 0.25f;  // the overlays' pop-up
inline constexpr glm::vec4 kBackdrop{0.04f, 0.03f, 0.02f, 0.6f}; // dims the scene behind an overlay
inline constexpr glm::vec2 kSettingsSize{620.0f, 478.0f}; // the desktop's language row adds to the height
inline constexpr float kBalancesHeight = 70.0f;            // the balances along the top of the screen
inline constexpr float kSettingsRibbonOverhang = 42.0f; // the title ribbon above the settings window
// Names of the panels the main menu opens.
inline constexpr const char* kUpgradePanel = "mainMenu_Upgrade";
inline constexpr const char* kItemShopPanel = "mainMenu_ItemShop";
inline constexpr const char* kSettingPanel = "mainMenu_Setting";
inline constexpr const char* kMiniShopPanel = "MiniShop";
} // namespace menu

struct MainMenuParts {
  fw::GameObject* mainMenu = nullptr;      // "mainMenu": the group of menu buttons
  fw::GameObject* upgradeButton = nullptr; // "MainMenu_Upgrade"
  DinoHome_ButtonController* buttons = nullptr;
  DinoHome_Sound* click_sound = nullptr;
  DinoHome_Sound* close_sound = nullptr;
};

// The scene's DinoHome_ButtonController, found or made on a new root object "ButtonController" (with its
// click and close sounds); it becomes `controller`.buttonController, and its click the controller's
// click_sound, where those are not set yet.
DinoHome_ButtonController& MenuButtonController(fw::Engine& engine, DinoHome_GameController& controller);

// Makes a button bob gently up and down (the gift and offer buttons), to catch the eye.
void BobButton(fw::GameObject& button);

// Builds the menu group under `canvas` and binds its buttons. Build it before the overlays, so that they
// draw above it.
MainMenuParts BuildMainMenu(fw::Engine& engine, fw::GameObject& canvas, DinoHome_GameController& controller);

// Gives `buttons` the panels it does not hold yet, found by the names above, and binds the scene's unbound
// menu buttons (see the top of this file). Call it once every panel is built.
void ConnectMainMenu(fw::Engine& engine, DinoHome_ButtonController& buttons);

// "Test_HomeMenu": the Home controller, a canvas, the main menu, the settings panel, the music and
// plain stand-ins for the upgrade panel, the two-page item shop and the mini shop (tests and screenshots).
void BuildMainMenuTestScene(fw::Engine& engine);

} // namespace content::home
