// Populates the battle map for the current mission and keeps it populated: one enemy and the boss in the
// first frame, five more enemies 1 s later ("SpawnAtFirst"), then one more whenever a timer of
// timeToSpawnEnemy (5 s) runs out, up to NowMission.maxEnemyNumber alive; a dead opponent is replaced within
// 5 s. Registers with StaticDinoPlay_SpawnEnemyAndBossController, through which dying opponents report.
//
// Hooks:
//   Awake   LoadData: the mission's counters and end flags reset; the mission's names resolved to templates
//           (the first of enemyList / bossList whose object name equals each name; no match leaves a gap).
//   Start   registers; "SpawnAtFirst" in 1 s.
//   Update  CheckEnemySpawnTime, then CheckBossSpawnTime: while below the cap, or while the timer has not yet
//           run out, the timer counts down by the frame time and spawns when it reaches 0.
//
// A spawn is refused (nothing changes, not even the timer) at the cap, once the battle is ending
// (isWaitStageClear) or has ended (isGameEnd), or when the drawn template is missing. A new opponent stands
// on a move point, at the height found by a ray straight down from 100 on the ground layer (9), or 0 when
// nothing is below; a boss turned 180°.
//
// Named operations: "SpawnAtFirst", "SpawnEnemy", "SpawnBoss", "EnenmyDie", "BossDie".
#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>
#include <vector>

class DinoPlay_SpawnEnemyAndBossController : public fw::Behaviour<DinoPlay_SpawnEnemyAndBossController> {
public:
  // --- set in the scene ---------------------------------------------------------------------------------
  std::vector<fw::ObjectRef> enemyList; // every enemy template the scene offers (object name = species)
  std::vector<fw::ObjectRef> bossList;  // every boss template ("T-REX_Boss", ...)

  // --- built by LoadData ----------------------------------------------------------------------------------
  std::vector<fw::ObjectRef> spawnEnemyList; // one slot per NowMission.enemyName entry (repeats kept)
  std::vector<fw::ObjectRef> spawnBossList;
  float nowTimeToSpawnEnemy = 0.0f;
  float nowTimeToSpawnBoss = 0.0f;

  static constexpr float kFirstWaveDelay = 1.0f;
  static constexpr int kFirstWaveEnemies = 5;
  static constexpr float kGroundRayHeight = 100.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void LoadData();
  void CheckEnemySpawnTime();
  void CheckBossSpawnTime();
  void SpawnAtFirst();
  void SpawnEnemy();
  void SpawnBoss();
  void EnenmyDie();
  void BossDie();

  // Where an opponent made from `prefab` stands on `point`: the ground height below it, raised so that the
  // template's capsule (radius r, centre c) sits as the template has it: y = g + (r − c.y).
  static glm::vec3 GroundPosition(const fw::GameObject& prefab, const glm::vec3& point);

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_SpawnEnemyAndBossController>& t);

private:
  // A copy of a random template of `list` on a random point of `points`; nullptr when refused.
  fw::GameObject* SpawnFrom(const std::vector<fw::ObjectRef>& list, const std::vector<glm::vec3>& points,
                            bool turnAround);
};
