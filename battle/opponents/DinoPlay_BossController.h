// A boss's behaviour: the enemy's machine (DinoPlay_OpponentController) with the boss's differences.
//
//   - Wander choice: in a mission with normal opponents, a draw of 0..99 below 60 walks for 60 s, else idles
//     for 3 s (a boss never chooses to run). In a boss-only mission (NowMission.maxEnemyNumber 0) it only sets
//     Attack: it hunts from the start, and leaving the player's zone sends it straight back to the hunt.
//   - Move points: StaticStatus_DinoPlayObject::bossMovePoints.
//   - Rays see 2 ahead in Attack, 3 in Growl.
//   - The chase runs at speedRun ("Walk" 17) in a boss-only mission, else at speedWalk ("Walk" 2).
//   - A bump with the player provokes it also while it stands idle.
//   - The wind-up table adds "CARNOTAURUS" (0.5 s).
//
// Named operations: "DelayAttack", "SetDieAnimation", "RandomMove".
#pragma once

#include "battle/opponents/DinoPlay_OpponentController.h"

class DinoPlay_BossStatusController;

class DinoPlay_BossController : public fw::Behaviour<DinoPlay_BossController, DinoPlay_OpponentController> {
public:
  fw::Ref<DinoPlay_BossStatusController> bossStatusController; // the same boss's numbers
  float timeWaitIdle = 0.0f; // declared by the design; nothing reads it

  static constexpr float kIdleSeconds = 3.0f;
  static constexpr float kMoveSeconds = 60.0f;
  static constexpr float kAttackRay = 2.0f;
  static constexpr float kGrowlRay = 3.0f;

  void RandomMove() override;
  float CalculateDelayAttackTime() const override;
  // No normal opponents in the current mission: the boss hunts from the start.
  static bool IsBossOnlyMission();

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_BossController>& t) { DeclareOpponentMessages(t); }

protected:
  DinoPlay_OpponentStatusController* StatusComponent() const override;
  const std::vector<glm::vec3>& MovePoints() const override;
  float AttackRayLength() const override { return kAttackRay; }
  float GrowlRayLength() const override { return kGrowlRay; }
  void ChaseSpeed(float* speed, float* walk) const override;
  bool ContactProvokes(StateBot state) const override;
};
