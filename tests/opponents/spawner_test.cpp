// The spawner: the first frame, the first wave, the cap, the replacement of the dead, the boss-only duel, and
// the mission-detail panel holding the wave back until it is closed.
#include "tests/opponents/OpponentFixture.h"

#include "content/battle/MissionDetailPanel.h"
#include "platform/ui/Button.h"

namespace opponents_test {
namespace {

using Mission = StaticStatus_Mission;

TEST_F(OpponentTest, FirstFrameHasOneEnemyAndTheBossThenTheWaveMakesSixAndTheCapHolds) {
  LoadBattle(1, 1, /*cleared=*/true); // a cleared mission: no detail panel pauses the start
  // Loading alone makes no enemy; the spawner does its first work in the first frame.
  EXPECT_EQ(Mission::NowMission.nowEnemyNumber, 0);
  Frames(1);
  EXPECT_EQ(Enemies(), 1);
  EXPECT_EQ(Bosses(), 1);
  EXPECT_EQ(Mission::NowMission.nowBossNumber, 1);

  // With the frame already run this is about 0.91 s, before the wave; the next step reaches about
  // 1.11 s, and the wave's five join the first enemy.
  Seconds(0.9f);
  EXPECT_EQ(Enemies(), 1) << "the wave comes 1 s after the start";
  Seconds(0.2f);
  EXPECT_EQ(Enemies(), 6);

  // One more every 5 s up to the cap of 10, and never beyond it.
  int most = 0;
  // From 6 to 10 takes four more arrivals, 20 s at one per 5 s. The rest of the 30 s shows that
  // the cap holds. The mission's own counter is tested on every frame, while `Enemies()` counts
  // the objects, so the two must agree at the end.
  for (int frame = 0; frame < 80 * 30; ++frame) {
    Frames(1);
    most = std::max(most, Enemies());
    ASSERT_LE(Mission::NowMission.nowEnemyNumber, Mission::NowMission.maxEnemyNumber);
  }
  EXPECT_EQ(most, 10);
  EXPECT_EQ(Enemies(), 10);
  EXPECT_EQ(Bosses(), 1);
}

TEST_F(OpponentTest, EveryOpponentStandsOnAMovePointOfItsKindOnTheGround) {
  LoadBattle(1, 1, true);
  Seconds(1.1f);
  for (auto* enemy : Living<DinoPlay_EnemyStatusController>()) {
    const glm::vec3 p = enemy->transform().position();
    bool near = false;
    // Distance is taken on the ground plane, leaving height to the separate check below. The 3
    // units give room for steps already taken since the spawn.
    for (const glm::vec3& point : StaticStatus_DinoPlayObject::normalMovePoints)
      near = near || glm::distance(glm::vec2(p.x, p.z), glm::vec2(point.x, point.z)) < 3.0f;
    EXPECT_TRUE(near) << enemy->gameObject().name << " at " << p.x << ", " << p.z;
    EXPECT_NEAR(p.y, 0.0f, 0.6f);
  }
  const auto bosses = Living<DinoPlay_BossStatusController>();
  ASSERT_EQ(bosses.size(), 1u);
  EXPECT_EQ(bosses[0]->gameObject().name, "COMPSOGNATHUS_Boss");
  EXPECT_GT(glm::distance(bosses[0]->transform().position(), glm::vec3(0.0f)), 40.0f) << "on a boss point";
}

TEST_F(OpponentTest, GroundHeightComesFromARayOnTheTerrainLayerOrZero) {
  LoadBattle(1, 1, true);
  Frames(1);
  fw::GameObject& prefab = engine.CreateObject("Prefab");
  prefab.SetActive(false);
  fw::CapsuleCollider& capsule = prefab.AddComponent<fw::CapsuleCollider>();
  // The lift is radius minus centre height, 0.5 - 1.2 = -0.7, added to the height the ray finds.
  capsule.radius = 0.5f;
  capsule.center = glm::vec3(0.0f, 1.2f, 0.0f);
  // A raised block that is not ground is ignored; the ground's top is at 0.
  fw::GameObject& block = engine.CreateObject("Block");
  // The block reaches from y = 2 to y = 4 above the tested point. A ray that accepted it would
  // give 4 - 0.7 = 3.3 instead of -0.7.
  block.transform().SetLocalPosition(glm::vec3(5.0f, 3.0f, 5.0f));
  block.AddComponent<fw::BoxCollider>().size = glm::vec3(2.0f);
  // The ray is cast without a frame in between, so the new block must be synced first; otherwise
  // it would be missed for the wrong reason.
  fw::Physics::SyncTransforms();
  EXPECT_NEAR(DinoPlay_SpawnEnemyAndBossController::GroundPosition(prefab, {5.0f, 0.0f, 5.0f}).y, 0.5f - 1.2f, 1e-3f);
  // Off the ground: nothing below, height 0 plus the lift.
  EXPECT_NEAR(DinoPlay_SpawnEnemyAndBossController::GroundPosition(prefab, {500.0f, 0.0f, 0.0f}).y, -0.7f, 1e-3f);
}

TEST_F(OpponentTest, AKilledEnemyIsPaidInTheSameFrameAndReplacedWithinFiveSeconds) {
  LoadBattle(1, 1, true);
  Seconds(1.1f);
  ASSERT_EQ(Enemies(), 6);
  // Fill up to the cap so that only the death makes room.
  Seconds(21.0f);
  ASSERT_EQ(Enemies(), 10);

  Powerful::Timer = 5.0f; // a normal hit is lethal
  DinoPlay_EnemyStatusController* victim = Living<DinoPlay_EnemyStatusController>().front();
  const double gold = victim->rewardGold, exp = victim->rewardExp;
  ASSERT_GT(gold, 0.0);
  // No frame runs until the checks below are done, so gold, experience, the saved value and the
  // mission's counter must all be updated inside the hit itself. The object is counted again after
  // the next frame, when it is gone.
  Touch(*victim, "NormalBullet");
  // Paid and counted before the frame ends.
  EXPECT_DOUBLE_EQ(static_cast<double>(StaticStatus_Game::nowGold), gold);
  EXPECT_DOUBLE_EQ(static_cast<double>(StaticStatus_Player::NowPlayer.nowExp), exp);
  EXPECT_DOUBLE_EQ(store.GetFloat("nowGold", 0.0f), gold);
  EXPECT_EQ(Mission::NowMission.nowEnemyNumber, 9);
  Frames(1);
  EXPECT_EQ(Enemies(), 9);

  int framesToReplace = 0;
  while (Enemies() < 10 && framesToReplace < 80 * 6) {
    Frames(1);
    ++framesToReplace;
  }
  EXPECT_EQ(Enemies(), 10);
  // A replacement may take up to 5 s, plus one frame of rounding; the loop's own bound of 6 s is
  // wider so that a late one fails here.
  EXPECT_LE(framesToReplace, 80 * 5 + 1);
  // Both attempts that follow a death have run; the count never went past the cap.
  Seconds(5.5f);
  EXPECT_EQ(Enemies(), 10);
  EXPECT_EQ(Mission::NowMission.nowEnemyNumber, 10);
}

TEST_F(OpponentTest, TwoHitsInOneFramePayOneReward) {
  LoadBattle(1, 1, true);
  Frames(1);
  Powerful::Timer = 5.0f;
  DinoPlay_EnemyStatusController* victim = Living<DinoPlay_EnemyStatusController>().front();
  const double gold = victim->rewardGold;
  Touch(*victim, "NormalBullet");
  // The dead enemy still exists until the frame ends, so this second hit reaches it. It must
  // neither pay again nor lower the counter a second time, which would leave -1 instead of 0.
  Touch(*victim, "SkillBullet");
  EXPECT_DOUBLE_EQ(static_cast<double>(StaticStatus_Game::nowGold), gold);
  EXPECT_EQ(Mission::NowMission.nowEnemyNumber, 0);
}

TEST_F(OpponentTest, ABossOnlyMissionMakesOnlyTheBossWhichHuntsAtOnce) {
  LoadBattle(3, 20, true);
  Frames(2);
  ASSERT_EQ(Bosses(), 1);
  DinoPlay_BossStatusController* boss = Living<DinoPlay_BossStatusController>().front();
  auto* controller = boss->gameObject().GetComponent<DinoPlay_BossController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->nowState, DinoPlay_OpponentController::StateBot::Attack);
  EXPECT_EQ(boss->level, 20);
  // This boss has twice a normal enemy's hit points at level 20; mission 1's boss has 1.5 times,
  // so the factor depends on the mission's boss.
  EXPECT_DOUBLE_EQ(boss->maxHP, 2.0 * DinoEquationFormula::DF_Enemy::HP(20));
  EXPECT_FLOAT_EQ(controller->agent.get()->speed, controller->speedRun);
  const float startDistance = glm::distance(boss->transform().position(), kPlayerStart);
  Seconds(3.0f);
  EXPECT_LT(glm::distance(boss->transform().position(), kPlayerStart), startDistance - 10.0f) << "runs at the player";
  // Ten seconds in all, past the time of a first wave at 1 s and of the later arrivals, so the
  // zero shows that none of them is made here.
  Seconds(7.0f);
  EXPECT_EQ(Enemies(), 0);
  EXPECT_EQ(Mission::NowMission.nowEnemyNumber, 0);
  EXPECT_EQ(Bosses(), 1);
}

TEST_F(OpponentTest, TheMissionDetailPanelPausesTheWaveUntilItIsClosed) {
  LoadBattle(1, 1, /*cleared=*/false);
  Seconds(0.7f);
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 0.0f);
  fw::GameObject* panel = engine.Find("MissionDetailCanvas/MissionDetail");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeInHierarchy());
  EXPECT_NE(engine.Find("MissionDetailCanvas/MissionDetail/Window/ComsognathusDetail"), nullptr);
  EXPECT_EQ(engine.Find("MissionDetailCanvas/MissionDetail/Window/TrexDetail"), nullptr) << "only the boss's own";

  // Frames go on while the time scale is 0, but no game time passes, so the wave's one-second
  // delay stands still.
  Seconds(3.0f);
  EXPECT_EQ(Enemies(), 1) << "the first frame's enemy stands frozen; the wave waits";
  EXPECT_EQ(Bosses(), 1);

  fw::GameObject* close = engine.Find("MissionDetailCanvas/MissionDetail/CloseButton");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(close->GetComponent<fw::Button>()->Click());
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);
  EXPECT_FALSE(panel->activeSelf());
  // The wave waits for 1 s of game time. It is still missing 0.3 s after the click and present at
  // 0.5 s, so the panel must have stopped the clock between 0.5 s and 0.7 s.
  Seconds(0.3f);
  EXPECT_EQ(Enemies(), 1);
  Seconds(0.2f);
  EXPECT_EQ(Enemies(), 6);
}

TEST_F(OpponentTest, AClearedMissionShowsNoDetailAndNeverPauses) {
  LoadBattle(12, 80, /*cleared=*/true);
  // 160 frames are 2 s, well past the 0.7 s by which the panel had paused the uncleared mission.
  // Checking every frame also catches a pause that ends again.
  for (int i = 0; i < 160; ++i) {
    Frames(1);
    ASSERT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);
  }
  EXPECT_FALSE(engine.Find("MissionDetailCanvas/MissionDetail"));
}

TEST(MissionDetail, EveryBossOfTheCatalogueHasItsOwnDescription) {
  int count = 0;
  const content::battle::BossDescription* bosses = content::battle::BossDescriptions(&count);
  // Missions are numbered from 1, so the loop includes the last number. A boss added to a mission
  // without a description fails here by name.
  for (int n = 1; n <= StaticStatus_Mission::kMissionCount; ++n) {
    const std::string boss = StaticStatus_Mission::FindMission(n)->bossName->front();
    bool found = false;
    for (int i = 0; i < count; ++i) found = found || boss == bosses[i].bossName;
    EXPECT_TRUE(found) << boss;
  }
  DinoPlay_MissionDetailController controller;
  EXPECT_FALSE(controller.DetailFor("NOT_A_Boss"));
}

} // namespace
} // namespace opponents_test
