// A boss's sounds and visual effects: the enemy's (DinoPlay_EnemyController_Effect), except that the skill
// hit's two explosion sounds play at full volume.
#pragma once

#include "battle/opponents/DinoPlay_EnemyController_Effect.h"

class DinoPlay_BossController_Effect
    : public fw::Behaviour<DinoPlay_BossController_Effect, DinoPlay_EnemyController_Effect> {
public:
  DinoPlay_BossController_Effect() { explosionVolume = 1.0f; }
  DinoPlay_BossController_Effect(const DinoPlay_BossController_Effect&) = default;
};
