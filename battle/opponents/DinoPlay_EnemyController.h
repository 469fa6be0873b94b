// An ordinary opponent's behaviour: wanders between the enemies' move points, ignores the player until hit,
// bumped while moving, or provoked by a growl, then chases and bites (see DinoPlay_OpponentController for the
// machine, the sensing rays and the bite cycle).
//
// Wander choice (RandomMove), from a draw of 0..99: below 30 Idle for 3 s, below 80 Walk for 60 s, else Run
// for 60 s. Rays see 1.3 ahead in Attack, 2 in Growl. Move points: StaticStatus_DinoPlayObject::normalMovePoints.
//
// Named operations: "DelayAttack", "SetDieAnimation", "RandomMove".
#pragma once

#include "battle/opponents/DinoPlay_OpponentController.h"

class DinoPlay_EnemyStatusController;

class DinoPlay_EnemyController : public fw::Behaviour<DinoPlay_EnemyController, DinoPlay_OpponentController> {
public:
  fw::Ref<DinoPlay_EnemyStatusController> enemyStatusController; // the same enemy's numbers

  static constexpr float kIdleSeconds = 3.0f;
  static constexpr float kMoveSeconds = 60.0f;
  static constexpr float kAttackRay = 1.3f;
  static constexpr float kGrowlRay = 2.0f;

  void RandomMove() override;

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_EnemyController>& t) { DeclareOpponentMessages(t); }

protected:
  DinoPlay_OpponentStatusController* StatusComponent() const override;
  const std::vector<glm::vec3>& MovePoints() const override;
  float AttackRayLength() const override { return kAttackRay; }
  float GrowlRayLength() const override { return kGrowlRay; }
};
