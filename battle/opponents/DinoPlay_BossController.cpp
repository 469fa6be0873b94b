/*
 * Fills in the choices the shared opponent machine leaves to a boss: how to wander, how fast to
 * chase, when to strike and which points to walk between. Wandering and chasing both ask
 * IsBossOnlyMission at each call, so they follow the current mission record.
 */
#include "battle/opponents/DinoPlay_BossController.h"

#include "battle/opponents/DinoPlay_BossStatusController.h"
#include "battle/player/StaticStatus_DinoPlayObject.h"
#include "platform/core/Random.h"
#include "state/StaticStatus_Mission.h"

bool DinoPlay_BossController::IsBossOnlyMission() { return StaticStatus_Mission::NowMission.maxEnemyNumber == 0; }

void DinoPlay_BossController::RandomMove() {
  // Returns before any draw, so timeRandomMove keeps its old value.
  if (IsBossOnlyMission()) {
    nowState = StateBot::Attack;
    return;
  }
  if (fw::Random::Range(0, 100) < 60) {
    SetWalk();
    timeRandomMove = kMoveSeconds;
  } else {
    SetIdle();
    timeRandomMove = kIdleSeconds;
  }
}

float DinoPlay_BossController::CalculateDelayAttackTime() const {
  const DinoPlay_OpponentStatusController* status = StatusComponent();
  if (!status) return 0.0f;
  // A positive wind-up from the shared table wins; the boss's own entry counts only when that
  // table gives none.
  const float windUp = WindUpOf(status->name);
  if (windUp > 0.0f) return windUp;
  return status->name == "CARNOTAURUS" ? 0.5f : 0.0f;
}

void DinoPlay_BossController::ChaseSpeed(float* speed, float* walk) const {
  if (IsBossOnlyMission()) {
    *speed = speedRun;
    *walk = kWalkRunning;
  } else {
    *speed = speedWalk;
    *walk = kWalkWalking;
  }
}

bool DinoPlay_BossController::ContactProvokes(StateBot state) const {
  return state == StateBot::Idle || state == StateBot::Walk || state == StateBot::Run;
}

DinoPlay_OpponentStatusController* DinoPlay_BossController::StatusComponent() const {
  return bossStatusController.get();
}

const std::vector<glm::vec3>& DinoPlay_BossController::MovePoints() const {
  return StaticStatus_DinoPlayObject::bossMovePoints;
}
