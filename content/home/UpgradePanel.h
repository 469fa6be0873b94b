// The upgrade screen of the Home scene: the level panel on top and one row per ability (HP, Attack, Energy)
// below it, in one overlay that the main menu opens; and the badge on the main menu's upgrade button.
//
// Object names scripts and tests rely on (under the canvas):
//   mainMenu_Upgrade                         the overlay (built hidden; the main menu shows it)
//   mainMenu_Upgrade/.../MainMenu_Close      the overlay's close button (the builder adds no listener)
//   .../allAbilityGroup/HP|Attack|Energy     the rows, each with Upgrade_button
//   .../exp_group/Upgrade_button             the level bought by a rewarded video
//   <upgrade button>/Notification_UpgradeAbility   the badge
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

class DinoHome_ButtonController;
class DinoHome_GameController;

namespace content::home {

// What every effect of the upgrade screen shares: the particle templates (hidden scene objects), the world
// anchors where their copies burst, and the clips.
struct UpgradeEffectAssets {
  fw::GameObject* upgradeEffect = nullptr; // a golden ring at the dinosaur's feet
  fw::GameObject* picEffect = nullptr;     // sparks above its head
  fw::GameObject* upgradePos = nullptr;
  fw::GameObject* picPos = nullptr;
  fw::ClipId upgradeSound = 0, evolveSound = 0, ultimateSound = 0, cannotBuySound = 0;
};

struct UpgradePanelParts {
  fw::GameObject* panel = nullptr;        // "mainMenu_Upgrade"
  fw::GameObject* closeButton = nullptr;  // "MainMenu_Close"
  fw::GameObject* allAbilityGroup = nullptr;
  fw::GameObject* expGroup = nullptr;     // "exp_group"
  DinoHome_ButtonController* buttonController = nullptr;
};

// Builds the overlay under `canvas`, hidden, and wires it: the scene's DinoHome_ButtonController (found, or
// made on a new root object "ButtonController") gets allAbilityGroup and exp_group and becomes the
// controller's buttonController. The particles burst at `effectAnchorParent` (the main-menu display stand)
// when given, else at the middle of the clearing.
UpgradePanelParts BuildUpgradePanel(fw::Engine& engine, fw::GameObject& canvas, DinoHome_GameController& controller,
                                    fw::GameObject* effectAnchorParent = nullptr);

// Puts the badge on `upgradeButton` (the main menu's upgrade button) and a DinoHome_NotificationController
// on a new root object "NotificationController", which becomes the controller's notificationController.
// Returns the badge.
fw::GameObject& BuildUpgradeBadge(fw::Engine& engine, fw::GameObject& upgradeButton,
                                  DinoHome_GameController& controller);

// "Test_HomeUpgrade": the Home controller, a camera, a canvas with a stand-in for the main menu's upgrade
// button (with the badge), the upgrade screen (its close button hides it) and the balances (tests and
// screenshots).
void BuildUpgradeTestScene(fw::Engine& engine);

// A hidden flying-text template under `parent`, centred at `centre` (reference units from the parent's
// top-left): the text of language key `key` over a soft glow, rising and fading over `lifetime` seconds when
// a copy is shown.
fw::GameObject& BuildFlyingText(fw::Engine& engine, fw::GameObject& parent, const std::string& name,
                                const std::string& key, glm::vec4 colour, glm::vec2 centre, float lifetime);

// A clip of the game's sounds ("upgrade", "cannot-buy", ...) in the installed audio, kept by the scene of
// `engine` for its life (HomeSounds.h).
fw::ClipId HomeClip(fw::Engine& engine, const char* soundName);

} // namespace content::home
