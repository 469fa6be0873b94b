/*
 * Creates opponents from templates at random move points and holds their numbers at the mission's
 * caps. The living counts and end flags sit in the shared NowMission, which Awake resets before
 * the first spawn. Three routes lead to SpawnEnemy and SpawnBoss: the per-frame timers, the
 * delayed first wave and the delayed call after a death. They need no coordination because both
 * methods check the cap and the flags themselves and count an opponent only once it exists.
 */
#include "battle/opponents/DinoPlay_SpawnEnemyAndBossController.h"

#include "battle/opponents/DinoPlay_Layer.h"
#include "battle/opponents/DinoPlay_OpponentDump.h"
#include "battle/player/StaticDinoPlay_SpawnEnemyAndBossController.h"
#include "battle/player/StaticStatus_DinoPlayObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "state/StaticStatus_Mission.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

void DinoPlay_SpawnEnemyAndBossController::DeclareMessages(
    fw::MessageTableBuilder<DinoPlay_SpawnEnemyAndBossController>& t) {
  // Invoke reaches SpawnAtFirst, SpawnEnemy and SpawnBoss through these strings, so a renamed
  // entry must be changed at its Invoke calls too.
  t.Add("SpawnAtFirst", &DinoPlay_SpawnEnemyAndBossController::SpawnAtFirst);
  t.Add("SpawnEnemy", &DinoPlay_SpawnEnemyAndBossController::SpawnEnemy);
  t.Add("SpawnBoss", &DinoPlay_SpawnEnemyAndBossController::SpawnBoss);
  t.Add("EnenmyDie", &DinoPlay_SpawnEnemyAndBossController::EnenmyDie);
  t.Add("BossDie", &DinoPlay_SpawnEnemyAndBossController::BossDie);
}

namespace {

// Gives one slot per name, in order; a null list gives none. Names A, A, B fill three slots, two
// of them with A's template, so repeats weigh on the later draw. An unmatched name keeps an empty
// slot, and drawing it makes SpawnFrom refuse.
std::vector<fw::ObjectRef> Resolve(const NameList& names, const std::vector<fw::ObjectRef>& offered) {
  std::vector<fw::ObjectRef> slots;
  if (!names) return slots;
  for (const std::string& name : *names) {
    fw::ObjectRef found;
    for (const fw::ObjectRef& candidate : offered)
      if (const fw::GameObject* o = candidate.get(); o && o->name == name) {
        found = candidate;
        break;
      }
    slots.push_back(found);
  }
  return slots;
}

} // namespace

void DinoPlay_SpawnEnemyAndBossController::Awake() { LoadData(); }

void DinoPlay_SpawnEnemyAndBossController::LoadData() {
  auto& mission = StaticStatus_Mission::NowMission;
  mission.nowEnemyNumber = 0;
  mission.nowBossNumber = 0;
  mission.isGameEnd = false;
  mission.isWaitStageClear = false;
  spawnEnemyList = Resolve(mission.enemyName, enemyList);
  spawnBossList = Resolve(mission.bossName, bossList);
}

void DinoPlay_SpawnEnemyAndBossController::Start() {
  StaticDinoPlay_SpawnEnemyAndBossController::spawnEnemyAndBossController = this;
  // Repeating this for each new spawner is harmless, since registering again replaces the section.
  DinoPlay_OpponentDump::Register();
  Invoke("SpawnAtFirst", kFirstWaveDelay);
}

void DinoPlay_SpawnEnemyAndBossController::OnDestroy() {
  auto& registered = StaticDinoPlay_SpawnEnemyAndBossController::spawnEnemyAndBossController;
  // Clears the registration only if it is still this object's; another spawner may have registered
  // since and must stay reachable.
  if (registered.get() == this) registered = nullptr;
}

void DinoPlay_SpawnEnemyAndBossController::Update() {
  CheckEnemySpawnTime();
  CheckBossSpawnTime();
}

void DinoPlay_SpawnEnemyAndBossController::CheckEnemySpawnTime() {
  const auto& mission = StaticStatus_Mission::NowMission;
  // The spawn that reaches the cap has just reset the timer to the full wait, so it stands still
  // there until a death lowers the count. It starts at 0, which is why the first frame spawns at
  // once. A refused spawn leaves it at or below 0, so the next frame tries again.
  if (mission.nowEnemyNumber >= mission.maxEnemyNumber && nowTimeToSpawnEnemy > 0.0f) return;
  nowTimeToSpawnEnemy -= fw::Time::deltaTime();
  if (nowTimeToSpawnEnemy <= 0.0f) SpawnEnemy();
}

void DinoPlay_SpawnEnemyAndBossController::CheckBossSpawnTime() {
  const auto& mission = StaticStatus_Mission::NowMission;
  if (mission.nowBossNumber >= mission.maxBossNumber && nowTimeToSpawnBoss > 0.0f) return;
  nowTimeToSpawnBoss -= fw::Time::deltaTime();
  if (nowTimeToSpawnBoss <= 0.0f) SpawnBoss();
}

void DinoPlay_SpawnEnemyAndBossController::SpawnAtFirst() {
  // The enemy from the first frame already counts: with a cap of 4, three of these five calls
  // succeed and the other two are refused. The boss loop relies on the same check.
  for (int i = 0; i < kFirstWaveEnemies; ++i) SpawnEnemy();
  for (int i = 0; i < StaticStatus_Mission::NowMission.maxBossNumber; ++i) SpawnBoss();
}

glm::vec3 DinoPlay_SpawnEnemyAndBossController::GroundPosition(const fw::GameObject& prefab,
                                                               const glm::vec3& point) {
  fw::RaycastHit hit;
  float ground = 0.0f;
  if (fw::Physics::Raycast(glm::vec3(point.x, kGroundRayHeight, point.z), glm::vec3(0.0f, -1.0f, 0.0f),
                           fw::Physics::kInfinity, 1 << DinoPlay_Layer::Terrain, &hit))
    ground = hit.point.y;
  float lift = 0.0f;
  // Puts the capsule's centre one radius above the ground. With ground 2, radius 0.5 and centre
  // height 0.25 the object stands at 2.25 and the centre at 2.5. A template without a capsule gets
  // no lift.
  if (const auto* capsule = prefab.GetComponent<fw::CapsuleCollider>()) lift = capsule->radius - capsule->center.y;
  return glm::vec3(point.x, ground + lift, point.z);
}

fw::GameObject* DinoPlay_SpawnEnemyAndBossController::SpawnFrom(const std::vector<fw::ObjectRef>& list,
                                                                const std::vector<glm::vec3>& points,
                                                                bool turnAround) {
  // Must come before the draws, which index with a number below the list's size and have no valid
  // result for an empty list.
  if (list.empty() || points.empty()) return nullptr;
  const fw::GameObject* prefab = list[static_cast<size_t>(fw::Random::Range(0, static_cast<int32_t>(list.size())))].get();
  const glm::vec3 point = points[static_cast<size_t>(fw::Random::Range(0, static_cast<int32_t>(points.size())))];
  if (!prefab) return nullptr; // a mission name without a template: nothing to make
  const glm::quat rotation = turnAround ? glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f))
                                        : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  fw::GameObject& copy = gameObject().engine().Instantiate(*prefab, GroundPosition(*prefab, point), rotation);
  // Makes the copy active even when its template is kept inactive.
  copy.SetActive(true);
  return &copy;
}

void DinoPlay_SpawnEnemyAndBossController::SpawnEnemy() {
  auto& mission = StaticStatus_Mission::NowMission;
  if (mission.nowEnemyNumber >= mission.maxEnemyNumber || mission.isGameEnd || mission.isWaitStageClear) return;
  // The count rises only after a copy was made; otherwise an empty slot would use up a place under
  // the cap that no death could free.
  if (!SpawnFrom(spawnEnemyList, StaticStatus_DinoPlayObject::normalMovePoints, false)) return;
  mission.nowEnemyNumber += 1;
  nowTimeToSpawnEnemy = static_cast<float>(mission.timeToSpawnEnemy);
}

void DinoPlay_SpawnEnemyAndBossController::SpawnBoss() {
  auto& mission = StaticStatus_Mission::NowMission;
  if (mission.nowBossNumber >= mission.maxBossNumber || mission.isGameEnd || mission.isWaitStageClear) return;
  if (!SpawnFrom(spawnBossList, StaticStatus_DinoPlayObject::bossMovePoints, true)) return;
  mission.nowBossNumber += 1;
  nowTimeToSpawnBoss = static_cast<float>(mission.timeToSpawnBoss);
}

void DinoPlay_SpawnEnemyAndBossController::EnenmyDie() {
  // Lowering the count also lets the frame timer run again. From a full map with a 5 s wait, the
  // timer and the delayed call fall due at about the same time; the first refills the map and the
  // cap refuses the second.
  StaticStatus_Mission::NowMission.nowEnemyNumber -= 1;
  Invoke("SpawnEnemy", static_cast<float>(StaticStatus_Mission::NowMission.timeToSpawnEnemy));
}

void DinoPlay_SpawnEnemyAndBossController::BossDie() {
  StaticStatus_Mission::NowMission.nowBossNumber -= 1;
  // If the battle ends or the stage-clear wait is on when this call arrives, SpawnBoss refuses and
  // no replacement appears.
  Invoke("SpawnBoss", static_cast<float>(StaticStatus_Mission::NowMission.timeToSpawnBoss));
}
