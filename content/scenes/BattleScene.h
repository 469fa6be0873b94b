// "Fenwold_Play_1", the battle: the island, the player's dinosaur, the battle camera rig, the low-HP blood
// overlay and the battle screen. The opponents (spawner, fountains, closing sequences, mission detail) are
// added by the opponents' builder, which the scene calls with the parts it needs.
//
// Object tree (names are what scripts and the opponents' builder find):
//   Fading                      the run's fader (survives loads)
//   Island                      content/terrain (Ground on layer 9, MovePoints, BossMovePoints, FountainSpots,
//                               PlayerStart); NavSurface from the dry ground, a NavObstacle per tree and rock
//   Sun, BGSound                light and shadows; the battle music (DinoHome_BackgroundMusic)
//   AssignObject                DinoPlay_AssignObjectController (player, MovePoints, BossMovePoints)
//   Player                      tag "Player": DinoPlay_CharacterController, _Effect, _StatusController,
//                               DinoPlay_CharacterAttackController, capsule, kinematic body, mini-map marker
//     [0] LookAtRange/LookAtTrigger  DinoPlay_CharacterLookAtController (trigger sphere, its own body)
//     [1] PlaceholderModel      replaced by the chosen character's model when the battle starts
//     ShowEnemyHP               trigger sphere tagged "ShowEnemyHP" (its own body), moves with the player
//     AttackPoint, HealEffect, Damage_text, LevelUp_text, LevelUpEffect
//   LookObj                     the look-at target marker
//   CameraRig/PresetShake/ShakeRig/Main Camera   follows the player; fw::CameraShaker and
//                               DinoPlay_CameraShakeEffect on PresetShake, DinoPlay_CameraEffect on the camera
//   CameraBlood                 fw::BloodOverlay driven by DinoPlay_CameraBloodEffect
//   BloodEffect                 the low-HP overlay, shown while HP is under a fifth
//   ButtonController            DinoPlay_ButtonController (menu, rate prompt, keys)
//   Canvas_UI                   the battle screen: WorldPress (left click on the 3D view attacks), StatusPanel
//                               (ShowName_text, ShowLv_text, HPBar, ShoHP_text, EnergyBar, ExpBar),
//                               OnRewardClick (boost), OnReward1Click (heal), MenuButton, Joystick,
//                               AttackButton (cooldown), GrowlButton, Run, Skill, MenuRoot/MenuWindow
//                               (MenuCloseButton, Home_Button), RateWindow (Rate_Later, Rate_RateGame)
//   MiniMap_UI/MiniMap          fw::MiniMap centred on the player
//   Prefabs                     hidden: the two character models, hit volumes, effects
#pragma once

#include <functional>

namespace fw {
class Engine;
class GameObject;
} // namespace fw

namespace content {

inline constexpr const char* kBattleScene = "Fenwold_Play_1";

// What the opponents' builder gets to hang its objects on; every pointer is a live object of the scene.
struct BattleSceneParts {
  fw::GameObject* island = nullptr;
  fw::GameObject* movePoints = nullptr;     // Island/MovePoints
  fw::GameObject* bossMovePoints = nullptr; // Island/BossMovePoints
  fw::GameObject* fountainSpots = nullptr;  // Island/FountainSpots: where fountains go
  fw::GameObject* player = nullptr;
  fw::GameObject* mainCamera = nullptr;     // the battle camera (DinoPlay_CameraEffect)
  fw::GameObject* canvas = nullptr;         // Canvas_UI, the battle screen
  fw::GameObject* miniMapCanvas = nullptr;  // MiniMap_UI
  fw::GameObject* miniMap = nullptr;        // the widget holding fw::MiniMap
  fw::GameObject* menuRoot = nullptr;       // MenuRoot: answers "SetShowGoldAndGem" (the settings panel)
  fw::GameObject* menuWindow = nullptr;     // the pause menu
  fw::GameObject* homeButton = nullptr;     // the pause menu's simple return Home
  fw::GameObject* bgSound = nullptr;        // BGSound (DinoHome_BackgroundMusic)
  fw::GameObject* prefabs = nullptr;        // hidden holder for templates kept in the scene
};

using BattleOpponentsBuilder = std::function<void(fw::Engine&, const BattleSceneParts&)>;

// The opponents' part of the battle; without one the scene puts two practice targets near the player.
void SetBattleOpponentsBuilder(BattleOpponentsBuilder builder);

void BuildBattleScene(fw::Engine& engine);

} // namespace content
