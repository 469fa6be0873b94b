// The opponents in the real battle scene ("Fenwold_Play_1": the island, the player, the battle screen), with
// the scene's own opponents hook.
#include "tests/opponents/OpponentFixture.h"

#include "battle/opponents/DinoPlay_OpponentDump.h"
#include "content/scenes/BattleScene.h"
#include "platform/automation/Automation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace opponents_test {
namespace {

class BattleSceneTest : public OpponentTest {
protected:
  // The opponents hook is shared state outside the engine, so whatever the constructor installs
  // has to be emptied again by the destructor. Without that, a later test building this scene
  // would inherit these opponents.
  BattleSceneTest() {
    fw::Engine::RegisterScene(content::kBattleScene, content::BuildBattleScene);
    content::SetBattleOpponentsBuilder(content::battle::BuildBattleOpponents);
  }
  ~BattleSceneTest() override { content::SetBattleOpponentsBuilder({}); }

  // `cleared` can set the mission's flag but never resets it. The ASSERT leaves just this helper:
  // after a failed load the calling test records the failure and still runs on.
  void LoadRealBattle(int mission, int level, bool cleared) {
    if (cleared) StaticStatus_Mission::FindMission(mission)->isCleared = true;
    PrepareProgress(level);
    Utility_Mission::LoadMission(mission);
    ASSERT_TRUE(engine.LoadSceneNow(content::kBattleScene));
  }
};

TEST_F(BattleSceneTest, TheIslandGetsItsOpponentsFountainsAndAWaveAndTheDumpListsThem) {
  LoadRealBattle(1, 1, true);
  Frames(1);
  EXPECT_EQ(Enemies(), 1);
  EXPECT_EQ(Bosses(), 1);
  EXPECT_EQ(static_cast<int>(engine.FindObjectsOfType<DinoPlay_HealingFountainController>().size()), 3);
  EXPECT_FALSE(StaticStatus_DinoPlayObject::normalMovePoints.empty());
  Seconds(1.1f);
  EXPECT_EQ(Enemies(), 6);

  DinoPlay_OpponentDump::Register();
  const nlohmann::json dump = fw::Automation::Dump();
  ASSERT_TRUE(dump.contains("battle"));
  // Seven entries are the first frame's enemy, the wave's five and the boss.
  EXPECT_EQ(dump["battle"]["opponents"].size(), 7u);
  for (const nlohmann::json& o : dump["battle"]["opponents"]) {
    const std::string name = o["name"];
    EXPECT_TRUE(name == "COMPSOGNATHUS" || name == "OVIRAPTOR" || name == "TRICERATOPS" || name == "COMPSOGNATHUS_Boss")
        << name;
  }
  // The opponents walk on the island's mesh.
  Seconds(4.0f);
  int moved = 0;
  // Each comparison adds 0 or 1, so this counts the enemies moving faster than 0.1. One is enough,
  // because a wandering enemy may be standing idle at this moment.
  for (auto* c : engine.FindObjectsOfType<DinoPlay_EnemyController>())
    moved += glm::length(c->agent.get()->velocity()) > 0.1f;
  EXPECT_GT(moved, 0);
}

TEST_F(BattleSceneTest, TheCarnotaurusDuelHuntsTheNewcomerDownAndTheDefeatCountsOnce) {
  LoadRealBattle(3, 1, true);
  Frames(2);
  ASSERT_EQ(Bosses(), 1);
  EXPECT_EQ(Enemies(), 0);
  // A level-1 player stands still: the level-20 boss runs it down and bites until it falls.
  int frames = 0;
  // 80 frames make one second, so the bound is 90 s; a boss that cannot reach the player fails the
  // ASSERT below instead of hanging the test.
  while (!StaticStatus_Mission::NowMission.isGameEnd && frames < 80 * 90) {
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(StaticStatus_Mission::NowMission.isGameEnd) << "the boss never reached the player";
  Seconds(8.0f);
  EXPECT_EQ(StaticStatus_Game::dieCount, 1);
  EXPECT_EQ(engine.sceneName(), "Fenwold_Home");
}

// How far from where it stands an opponent made from `prefab` reaches, on the ground: its body's farthest
// point, or the farthest end of its sensing rays (the origin the controller takes from the capsule, then the
// longest ray of its kind), whichever is farther.
float Reach(const fw::GameObject& prefab) {
  const auto* capsule = prefab.GetComponent<fw::CapsuleCollider>();
  if (!capsule) return 0.0f;
  const glm::vec3 c = capsule->center;
  const float r = capsule->radius, half = 0.5f * capsule->height;
  float body = std::hypot(c.x, c.z) + r;
  if (capsule->direction == 0) body = std::abs(c.x) + std::max(half, r) + std::abs(c.z);
  if (capsule->direction == 2) body = std::abs(c.z) + std::max(half, r) + std::abs(c.x);
  const glm::vec3 origin = glm::vec3(c.x, c.y, c.z + r) * prefab.transform().localScale().z;
  const float ray = prefab.GetComponent<DinoPlay_BossController>() ? DinoPlay_BossController::kGrowlRay
                                                                     : DinoPlay_EnemyController::kGrowlRay;
  return std::max(body, std::hypot(origin.x, origin.z) + ray);
}

// No opponent can appear, or wander to a point, where it touches or senses the player standing at its start:
// one that appeared on the player could never see it through its rays. Checked for every opponent of every
// mission against every wander and spawn point of the island.
TEST_F(BattleSceneTest, EveryWanderAndSpawnPointIsOutOfEveryOpponentsReachOfThePlayersStart) {
  float reach = 0.0f, nearest = 1e9f;
  for (int mission = 1; mission <= StaticStatus_Mission::kMissionCount; ++mission) {
    LoadRealBattle(mission, 1, true);
    const fw::GameObject* player = StaticStatus_DinoPlayObject::player.get();
    ASSERT_TRUE(player);
    const auto* body = player->GetComponent<fw::CapsuleCollider>();
    ASSERT_TRUE(body);
    const glm::vec3 start = player->transform().position();
    const auto* spawner = engine.FindObjectOfType<DinoPlay_SpawnEnemyAndBossController>();
    ASSERT_TRUE(spawner);
    float missionReach = 0.0f;
    for (const auto* list : {&spawner->spawnEnemyList, &spawner->spawnBossList})
      for (const fw::ObjectRef& prefab : *list)
        if (const fw::GameObject* p = prefab.get()) missionReach = std::max(missionReach, Reach(*p));
    ASSERT_GT(missionReach, 0.0f) << "mission " << mission << " has its templates";
    missionReach += body->radius; // the player's own body is touched before its centre
    reach = std::max(reach, missionReach);
    for (const auto* points : {&StaticStatus_DinoPlayObject::normalMovePoints, &StaticStatus_DinoPlayObject::bossMovePoints}) {
      ASSERT_FALSE(points->empty());
      for (const glm::vec3& point : *points) {
        const float d = std::hypot(point.x - start.x, point.z - start.z);
        nearest = std::min(nearest, d);
        EXPECT_GT(d, missionReach) << "mission " << mission << ": the point (" << point.x << ", " << point.z
                                   << ") is " << d << " from the player's start";
      }
    }
  }
  std::printf("opponents reach %.2f at most; the nearest point is %.2f from the player's start\n", reach, nearest);
}

} // namespace
} // namespace opponents_test
