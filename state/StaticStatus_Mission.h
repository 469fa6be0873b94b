// Game-wide mission records: the fixed catalogue Mission_1 ... Mission_12 and the current mission NowMission,
// which the battle also uses for its running counters and end flags.
//
// Opponent name lists are immutable and shared: a NameList points at one list that the catalogue record and
// NowMission hold together after Utility_Mission::LoadMission (never null). Sharing makes loading a mission
// cheap; const keeps a battle from changing the catalogue through its copy.
//
// Only a mission's cleared flag is stored ("StaticStatus_MissionN.isCleared", N = 1 ... 12, true only when
// exactly 1); every other field is plain memory.
#pragma once

#include "platform/store/StoredProperty.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using NameList = std::shared_ptr<const std::vector<std::string>>;

struct StaticStatus_Mission {
  static constexpr int32_t kMissionCount = 12;

  struct MissionPlainFields {
    int32_t missionNumber = 0;   // 1 ... 12
    int32_t minLevelEnemy = 1;   // lowest opponent level
    int32_t maxLevelEnemy = 1;   // highest opponent level, also the boss's level
    NameList enemyName;          // normal opponent templates; equal chance per entry (a name twice = twice as likely)
    NameList bossName;           // boss templates (one entry)
    int32_t maxEnemyNumber = 0;  // normal opponents alive at once; 0 makes a boss-only mission
    int32_t maxBossNumber = 1;   // bosses alive at once
    std::string sceneName;       // battle scene to load
  };
  struct MissionRecord : MissionPlainFields {
    MissionRecord(MissionPlainFields fields, const char* clearedKey)
        : MissionPlainFields(std::move(fields)), isCleared(clearedKey) {}
    fw::StoredBool isCleared;
  };

  struct NowMissionRecord {
    int32_t nowUnlockMission = 0;  // highest mission the player may start (CalculateUnlockMission)
    int32_t missionNumber = 1;
    int32_t minLevel = 1;   // copy of minLevelEnemy
    int32_t maxLevel = 10;  // copy of maxLevelEnemy: highest opponent level and the boss level
    NameList enemyName = std::make_shared<const std::vector<std::string>>(
        std::vector<std::string>{"TRICERATOPS", "TRICERATOPS", "TRICERATOPS"});
    int32_t nowEnemyNumber = 0;    // normal opponents alive now (spawner)
    int32_t maxEnemyNumber = 10;
    int32_t timeToSpawnEnemy = 5;  // seconds before a killed opponent is replaced; the same for every mission
    NameList bossName = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"CARNOTAURUS_Boss"});
    int32_t nowBossNumber = 0;     // bosses alive now (spawner)
    int32_t maxBossNumber = 1;
    int32_t timeToSpawnBoss = 5;
    std::string sceneName;         // empty until a mission is loaded
    bool isCleared = false;        // the mission had been cleared before this battle started
    bool isGameEnd = false;        // the battle has ended; opponents stop acting
    bool isWaitStageClear = false; // the battle is closing; the player stops and nothing more spawns
  };

  static MissionRecord Mission_1, Mission_2, Mission_3, Mission_4, Mission_5, Mission_6, Mission_7, Mission_8,
      Mission_9, Mission_10, Mission_11, Mission_12;
  static NowMissionRecord NowMission;

  // The catalogue record of mission `number`, or nullptr when it is not 1 ... 12.
  static MissionRecord* FindMission(int32_t number);

  // Restores the catalogue and NowMission to their program-start values; cleared flags (stored) are kept.
  static void ResetPlainFields();
};
