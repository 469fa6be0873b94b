// The battle's opponents and the end of a battle, added to a battle scene in one call.
//
// FOR THE BATTLE SCENE: call content::battle::BuildOpponentSystems(engine) at the end of the scene builder
// ("Fenwold_Play_1"), after the island (BuildIslandTerrain) and the player exist. It finds what it needs by name
// and tag, so it needs no parts handed over:
//   - the markers "MovePoint_N", "BossMovePoint_N" (their positions also fill StaticStatus_DinoPlayObject's
//     point lists, as the object-assignment step does), "FountainSpot_N";
//   - the player's root by the tag "Player" (StaticStatus_DinoPlayObject::player, when not yet set);
//   - the battle camera, the battle screen and the mini-map, for the closing sequences: pass their objects
//     in `screen` when you know them; otherwise the main camera is switched off through
//     StaticDinoPlay_CameraEffect and every screen-space canvas is hidden when a sequence starts.
//   - The music: set the returned controller's BGSound to your music source id once it exists (in your
//     music component's Awake or Start: FindObjectOfType<DinoPlay_SpecialEffectController>()->BGSound = id);
//     without it the jingle plays on a source of its own and the music goes on under it.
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

} // namespace content::battle
