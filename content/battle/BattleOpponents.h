// The battle's opponents and the end of a battle, added to a battle scene in one call.
//
// FOR THE BATTLE SCENE: register the builder once, where the scenes are registered (content/Scenes.cpp):
//     content::SetBattleOpponentsBuilder(content::battle::BuildBattleOpponents);
// BuildBattleScene then calls it at its end with the scene's parts. BuildOpponentSystems(engine) does the same
// for any scene (tests) and finds what it needs by name and tag:
//   - the markers "MovePoint_N", "BossMovePoint_N" (their positions also fill StaticStatus_DinoPlayObject's
//     point lists, as the object-assignment step does), "FountainSpot_N";
//   - the player's root by the tag "Player" (StaticStatus_DinoPlayObject::player, when not yet set);
//   - the battle camera, the battle screen and the mini-map, for the closing sequences, from `screen`;
//     without them the battle camera is switched off through StaticDinoPlay_CameraEffect and every
//     screen-space canvas is hidden when a sequence starts;
//   - the music: the scene's DinoPlay_BackgroundMusic, or the DinoHome_BackgroundMusic of the parts' bgSound,
//     plays the jingle.
// It creates:
//   OpponentTemplates                 hidden holder: the current mission's enemy and boss templates, effects
//   SpawnEnemyAndBossController       the spawner (registers its access point and the dump's opponent list)
//   HealingFountain_N                 one per "FountainSpot_N" (mini-map marker with circle)
//   MissionDetailCanvas/MissionDetail the mission-detail panel (pauses 0.6 s after the start), CloseButton
//   SpecialEffectController, SpecialEffectStage, StagedCharacters   the closing sequences and the effect camera
//   a Powerful object, when the scene has none (the boost's timer runs down only while one exists)
#pragma once

#include "platform/core/Ref.h"

namespace fw {
class Engine;
class GameObject;
} // namespace fw

class DinoPlay_SpawnEnemyAndBossController;
class DinoPlay_SpecialEffectController;
class DinoPlay_MissionDetailController;

namespace content {
struct BattleSceneParts;
}

namespace content::battle {

// Objects of the battle screen the closing sequences hide (any may be left empty).
struct BattleScreenParts {
  fw::ObjectRef camera_Main; // the battle camera's object (its camera component is switched off)
  fw::ObjectRef camera_UI;
  fw::ObjectRef canvas_UI;   // the battle screen's canvas
  fw::ObjectRef miniMap_UI;
};

struct OpponentSystems {
  DinoPlay_SpawnEnemyAndBossController* spawner = nullptr;
  DinoPlay_SpecialEffectController* specialEffects = nullptr;
  DinoPlay_MissionDetailController* missionDetail = nullptr;
};

OpponentSystems BuildOpponentSystems(fw::Engine& engine, const BattleScreenParts& screen = {});

// The battle scene's opponents builder (content::SetBattleOpponentsBuilder).
void BuildBattleOpponents(fw::Engine& engine, const BattleSceneParts& parts);

} // namespace content::battle
