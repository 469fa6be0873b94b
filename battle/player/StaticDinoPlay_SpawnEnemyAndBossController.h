// The battle's access point to the enemy and boss spawner (DinoPlay_SpawnEnemyAndBossController).
//
// The spawner registers itself when the battle scene starts; its operations are reached by name, so this
// folder needs nothing of the opponents' code. Dropped while nothing is registered or it is gone.
//
// Named operations the registered component declares: "EnenmyDie", "BossDie".
#pragma once

#include "platform/core/Component.h"

class StaticDinoPlay_SpawnEnemyAndBossController {
public:
  static fw::Ref<fw::Component> spawnEnemyAndBossController;

  static void EnenmyDie(); // an enemy died: count it and schedule its replacement
  static void BossDie();   // a boss that was not the final one died
};
