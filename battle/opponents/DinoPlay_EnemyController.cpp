/*
 * Chooses how an ordinary opponent wanders and hands the shared opponent machine its status
 * component and move points.
 */
#include "battle/opponents/DinoPlay_EnemyController.h"

#include "battle/opponents/DinoPlay_EnemyStatusController.h"
#include "battle/player/StaticStatus_DinoPlayObject.h"
#include "platform/core/Random.h"

// SetIdle, SetWalk and SetRun leave timeRandomMove alone, so each branch must set it, or the old
// countdown would carry on.
void DinoPlay_EnemyController::RandomMove() {
  const int n = fw::Random::Range(0, 100);
  if (n < 30) {
    SetIdle();
    timeRandomMove = kIdleSeconds;
  } else if (n < 80) {
    SetWalk();
    timeRandomMove = kMoveSeconds;
  } else {
    SetRun();
    timeRandomMove = kMoveSeconds;
  }
}

DinoPlay_OpponentStatusController* DinoPlay_EnemyController::StatusComponent() const {
  return enemyStatusController.get();
}

const std::vector<glm::vec3>& DinoPlay_EnemyController::MovePoints() const {
  return StaticStatus_DinoPlayObject::normalMovePoints;
}
