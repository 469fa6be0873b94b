/*
 * Moves mission data between the catalogue records and NowMission, the working copy of the current
 * mission. LoadMission fills the copy, SetClearMission uses its missionNumber to find the record
 * to mark, and CalculateUnlockMission reads only the records' flags.
 */
#include "state/Utility_Mission.h"

#include "state/StaticStatus_Mission.h"

void Utility_Mission::CalculateUnlockMission() {
  auto& now = StaticStatus_Mission::NowMission;
  // Searching downward makes the first hit the highest cleared mission: with 3 and 5 cleared, the
  // result is 6.
  for (int32_t n = StaticStatus_Mission::kMissionCount - 1; n >= 1; --n) {
    if (StaticStatus_Mission::FindMission(n)->isCleared) {
      now.nowUnlockMission = n + 1;
      return;
    }
  }
  now.nowUnlockMission = 1;
}

void Utility_Mission::LoadMission(int32_t mission) {
  const StaticStatus_Mission::MissionRecord* record = StaticStatus_Mission::FindMission(mission);
  if (!record) return;
  auto& now = StaticStatus_Mission::NowMission;
  now.missionNumber = record->missionNumber;
  now.minLevel = record->minLevelEnemy;
  now.maxLevel = record->maxLevelEnemy;
  now.enemyName = record->enemyName;
  now.bossName = record->bossName;
  now.maxEnemyNumber = record->maxEnemyNumber;
  now.maxBossNumber = record->maxBossNumber;
  now.sceneName = record->sceneName;
  now.isCleared = record->isCleared;
}

void Utility_Mission::SetClearMission() {
  StaticStatus_Mission::MissionRecord* record = StaticStatus_Mission::FindMission(StaticStatus_Mission::NowMission.missionNumber);
  if (record) record->isCleared = true;
}
