// The opponents' state machine: reactions to the player's volumes and bumps, the sensing rays, the bite cycle.
#include "tests/opponents/OpponentFixture.h"

#include "platform/physics/Physics.h"

#include <cmath>

namespace opponents_test {
namespace {

using State = DinoPlay_OpponentController::StateBot;

class ControllerTest : public OpponentTest {
protected:
  // A started enemy of mission 1 (cleared: no pause) and the player's object.
  DinoPlay_EnemyController& StartEnemy() {
    // Opponents are made in the first frame and start in the second, so two frames are needed
    // before the controller can be used. The wave is still about a second away, which leaves one
    // living enemy for `front()` to return.
    LoadBattle(1, 1, true);
    Frames(2);
    return *Living<DinoPlay_EnemyStatusController>().front()->gameObject().GetComponent<DinoPlay_EnemyController>();
  }
  DinoPlay_BossController& Boss() {
    return *Living<DinoPlay_BossStatusController>().front()->gameObject().GetComponent<DinoPlay_BossController>();
  }
  fw::GameObject& PlayerObject() { return *StaticStatus_DinoPlayObject::player.get(); }

  // Puts the player `distance` ahead of the rays' origin of `c`.
  void PlayerAhead(DinoPlay_OpponentController& c, float distance) {
    // `rayCastPost` is an offset in the opponent's own space, so it is turned by the rotation
    // before it is added to the position.
    const glm::vec3 origin = c.transform().position() + c.transform().rotation() * c.rayCastPost;
    glm::vec3 at = origin + c.transform().forward() * distance;
    // The ray's origin may lie above the opponent's position; taking the opponent's height puts
    // the player on the same level instead of lifting it to the ray.
    at.y = c.transform().position().y;
    PlayerObject().transform().SetPosition(at);
    // The tests cast rays straight after this call without running a frame, so the moved collider
    // has to reach the physics world here.
    fw::Physics::SyncTransforms();
  }
};

TEST_F(ControllerTest, TriggerReactionsByStateAndTag) {
  DinoPlay_EnemyController& enemy = StartEnemy();
  struct Case {
    State from;
    const char* tag;
    State to;
  };
  // A normal hit provokes from Idle, Walk and Run but does not interrupt a growl, while a skill
  // hit does. A growl volume leaves an attacking enemy attacking, the away zone of a fountain
  // turns an attack into a run, and the healing volume changes nothing.
  const Case cases[] = {
      {State::Idle, "NormalBullet", State::Attack},   {State::Walk, "NormalBullet", State::Attack},
      {State::Run, "NormalBullet", State::Attack},    {State::Growl, "NormalBullet", State::Growl},
      {State::Growl, "SkillBullet", State::Attack},   {State::Attack, "SkillBullet", State::Attack},
      {State::Idle, "GrowlBullet", State::Growl},     {State::Attack, "GrowlBullet", State::Attack},
      {State::Growl, "GrowlBullet", State::Growl},    {State::Attack, "AwayHealingZone", State::Run},
      {State::Idle, "Healing", State::Idle},
  };
  for (const Case& c : cases) {
    // The state is forced before each case, so no row depends on the outcome of the one before it.
    enemy.nowState = c.from;
    fw::GameObject& volume = engine.CreateObject("Volume");
    volume.tag = c.tag;
    enemy.OnTriggerEnter(volume);
    EXPECT_EQ(enemy.nowState, c.to) << DinoPlay_OpponentController::StateName(c.from) << " + " << c.tag;
  }
  // Provoked by a growl it runs at the player.
  enemy.nowState = State::Idle;
  fw::GameObject& growl = engine.CreateObject("Growl");
  growl.tag = "GrowlBullet";
  enemy.OnTriggerEnter(growl);
  EXPECT_FLOAT_EQ(enemy.agent.get()->speed, enemy.speedRun);
  EXPECT_FLOAT_EQ(enemy.animator.get()->GetFloat("Walk"), 17.0f);

  // Leaving the player's zone: back to wandering; a dead enemy reacts to nothing.
  fw::GameObject& zone = engine.CreateObject("Zone");
  zone.tag = "ShowEnemyHP";
  enemy.nowState = State::Attack;
  enemy.OnTriggerExit(zone);
  // Checked as "not Attack" because the test does not fix which state the return to wandering
  // picks.
  EXPECT_NE(enemy.nowState, State::Attack);
  enemy.SetDieAnimation();
  // Idle is set by hand because a living enemy would go from Idle to Growl on this same volume, as
  // the table above shows; staying in Idle therefore proves that death blocks the reaction.
  enemy.nowState = State::Idle;
  enemy.OnTriggerEnter(growl);
  EXPECT_EQ(enemy.nowState, State::Idle);
}

TEST_F(ControllerTest, ABumpProvokesAMovingEnemyAndAnyBossButAlwaysStopsThePlayer) {
  DinoPlay_EnemyController& enemy = StartEnemy();
  fw::Rigidbody* body = PlayerObject().GetComponent<fw::Rigidbody>();
  // The player needs a speed of its own here, or the zero velocity after the bump would prove
  // nothing. The stop happens although the idle enemy keeps its state, so the two effects are
  // independent.
  body->SetVelocity({3.0f, 0.0f, 0.0f});
  enemy.nowState = State::Idle;
  enemy.OnCollisionEnter(PlayerObject());
  EXPECT_EQ(enemy.nowState, State::Idle) << "an idle enemy does not react";
  EXPECT_EQ(body->velocity(), glm::vec3(0.0f));

  enemy.nowState = State::Walk;
  enemy.OnCollisionEnter(PlayerObject());
  EXPECT_EQ(enemy.nowState, State::Attack);
  EXPECT_TRUE(enemy.isAction) << "the bite starts at once";
  // This is the cool-down between two bites, 1.5 s from the start of one to the start of the next;
  // the cool-down test below measures it.
  EXPECT_FLOAT_EQ(enemy.delayAttack, 1.5f);
  EXPECT_EQ(enemy.animator.get()->GetInteger("Action"), 1);

  DinoPlay_BossController& boss = Boss();
  boss.nowState = State::Idle;
  boss.OnCollisionEnter(PlayerObject());
  EXPECT_EQ(boss.nowState, State::Attack) << "a boss takes up the fight even when standing";
}

TEST_F(ControllerTest, TheRaysSeeThePlayerOnlyWithinReachAndNotBehindAnotherBody) {
  DinoPlay_EnemyController& enemy = StartEnemy();
  enemy.agent.get()->speed = 0.0f;
  // Reach is measured to the capsule's surface, 0.6 nearer than its centre. At 1.5 the surface is
  // 0.9 away, inside the reach of 1.3; at 2.3 it is 1.7 away, beyond 1.3 but inside 2.0.
  PlayerAhead(enemy, 1.5f); // the capsule's surface 0.9 ahead
  EXPECT_TRUE(enemy.SeesPlayer(1.3f));
  PlayerAhead(enemy, 2.3f); // 1.7 ahead: only the growl's reach
  EXPECT_FALSE(enemy.SeesPlayer(1.3f));
  EXPECT_TRUE(enemy.SeesPlayer(2.0f));

  // A rock straight ahead hides the player even where a side ray would pass.
  fw::GameObject& rock = engine.CreateObject("Rock");
  const glm::vec3 origin = enemy.transform().position() + enemy.transform().rotation() * enemy.rayCastPost;
  rock.transform().SetPosition(origin + enemy.transform().forward() * 0.5f);
  rock.transform().SetRotation(enemy.transform().rotation());
  // The box is 0.1 deep and centred 0.5 ahead, so its near face is 0.45 from the origin, well
  // before the player's surface at 0.9. It is just 0.2 wide, which leaves room for a side ray to
  // pass it.
  rock.AddComponent<fw::BoxCollider>().size = glm::vec3(0.2f, 3.0f, 0.1f);
  // Bringing the player back to 1.5 matters: at 2.3 it was out of reach anyway and the check would
  // pass without the rock. The call also syncs the rock's new pose into the physics world.
  PlayerAhead(enemy, 1.5f);
  EXPECT_FALSE(enemy.SeesPlayer(1.3f));
}

// An opponent whose rays start inside the player (it appeared on the player, or the player walked into its
// jaws): rays leave the body they start in, and nothing pushes the two apart, so only the touch shows it the
// player. It keeps biting after every cool-down, as one that sees the player ahead does.
TEST_F(ControllerTest, AnOpponentWhoseRaysStartInsideThePlayerStillSeesItAndKeepsBiting) {
  DinoPlay_EnemyController& enemy = StartEnemy();
  StaticStatus_Mission::NowMission.maxEnemyNumber = 1;
  DinoPlay_BossController& boss = Boss();
  for (DinoPlay_OpponentController* c : {static_cast<DinoPlay_OpponentController*>(&enemy),
                                         static_cast<DinoPlay_OpponentController*>(&boss)}) {
    const char* who = c == &enemy ? "enemy" : "boss";
    enemy.gameObject().SetActive(c == &enemy); // only this one on the map
    boss.gameObject().SetActive(c == &boss);
    c->nowState = State::Idle;
    c->timeRandomMove = 100.0f;
    PlayerAhead(*c, 0.0f); // the rays' origin in the middle of the player's body
    Frames(2);
    EXPECT_TRUE(c->TouchesPlayer()) << who;
    EXPECT_TRUE(c->SeesPlayer(1.3f)) << who;

    const double hp = Player()->nowHP;
    const double bite = c->gameObject().GetComponent<DinoPlay_OpponentStatusController>()->attackDmg;
    c->nowState = State::Attack;
    c->isAction = false;
    c->delayAttack = 0.0f;
    Seconds(4.0f); // bites at once, after 1.5 s and after 3 s
    EXPECT_GE(std::lround((hp - Player()->nowHP) / bite), 2) << who << ": it keeps biting";

    // Beside it and not touching: neither the rays nor the touch see the player.
    PlayerObject().transform().SetPosition(c->transform().position() - 4.0f * c->transform().right());
    Frames(2);
    EXPECT_FALSE(c->TouchesPlayer()) << who;
    EXPECT_FALSE(c->SeesPlayer(2.0f)) << who;
  }
}

TEST_F(ControllerTest, TheBiteLandsAfterTheWindUpAndComesAtMostOncePerCooldown) {
  DinoPlay_EnemyController& enemy = StartEnemy();
  // Only this enemy near the player: no wave, no boss.
  StaticStatus_Mission::NowMission.maxEnemyNumber = 1;
  Boss().gameObject().SetActive(false);
  DinoPlay_CharacterStatusController* player = Player();
  ASSERT_NE(player, nullptr);
  const double hp = player->nowHP;
  const double bite = enemy.enemyStatusController.get()->attackDmg;
  const float windUp = enemy.CalculateDelayAttackTime();
  EXPECT_GT(windUp, 0.0f);
  enemy.nowState = State::Attack;
  // The player's surface is now 0.9 ahead, within the rays' reach, so the next frame can start the
  // bite without a bump.
  PlayerAhead(enemy, 1.5f);
  Frames(1);
  ASSERT_TRUE(enemy.isAction);
  EXPECT_EQ(enemy.animator.get()->GetInteger("Action"), 1);
  EXPECT_FLOAT_EQ(enemy.agent.get()->speed, 0.0f);
  // The two steps bracket the moment of damage. With a wind-up of 0.5 s, the first check falls
  // about 0.45 s after the start and still finds full hit points; the second, at about 0.55 s,
  // finds exactly one bite gone.
  Seconds(windUp - 0.05f);
  EXPECT_DOUBLE_EQ(player->nowHP, hp);
  Seconds(0.1f);
  EXPECT_DOUBLE_EQ(player->nowHP, hp - bite);

  // The attack clip ends: the action is reset. Until the cool-down has run out no second bite starts.
  int frames = 0;
  // The player is put back in front on every frame, so the bite ends because its clip ends and not
  // because the target was lost. The bound is 4 s.
  while (enemy.isAction && frames < 80 * 4) {
    PlayerAhead(enemy, 1.5f);
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(enemy.isAction);
  EXPECT_EQ(enemy.animator.get()->GetInteger("Action"), 0);
  // Time since the bite began: the wind-up, the 0.05 s the checks went past it, and the frames of
  // the loop. With a 0.5 s wind-up and 40 frames this gives 0.55 + 0.5 = 1.05 s. The loop then
  // watches up to 1.45 s, just short of the 1.5 s cool-down.
  float sinceStart = windUp + 0.05f + frames / 80.0f;
  while (sinceStart < 1.45f) {
    PlayerAhead(enemy, 1.5f);
    Frames(1);
    sinceStart += 1.0f / 80.0f;
    ASSERT_FALSE(enemy.isAction) << "a second bite before the cool-down, at " << sinceStart;
  }
  // Twelve frames are 0.15 s, a window from about 1.45 s to 1.6 s that contains the end of the
  // cool-down and allows for frame rounding.
  for (int i = 0; i < 12 && !enemy.isAction; ++i) {
    PlayerAhead(enemy, 1.5f);
    Frames(1);
  }
  EXPECT_TRUE(enemy.isAction) << "the next bite once the cool-down is over";
  Seconds(windUp + 0.05f);
  EXPECT_DOUBLE_EQ(player->nowHP, hp - 2.0 * bite);
}

TEST_F(ControllerTest, ARemovedEnemyNeverDealsItsPendingBite) {
  DinoPlay_EnemyController& enemy = StartEnemy();
  const double hp = Player()->nowHP;
  enemy.nowState = State::Attack;
  enemy.OnCollisionEnter(PlayerObject());
  // The damage is a delayed call waiting on the enemy itself; without this check the test could
  // pass simply because no bite had been started.
  ASSERT_TRUE(enemy.IsInvoking("DelayAttack"));
  engine.Destroy(enemy.gameObject());
  // 1.5 s is longer than the slowest wind-up in the table below, 0.9 s, so a bite that survived
  // the removal would have landed by now.
  Seconds(1.5f);
  EXPECT_DOUBLE_EQ(Player()->nowHP, hp);
}

TEST(WindUp, TheTableByNameWithTheBossesCarnotaurus) {
  struct Case {
    const char* name;
    float seconds;
  };
  // The lookup is by exact name and case: "t-rex" gets 0 although "T-REX" gets 0.5. CARNOTAURUS
  // also gets 0 from this shared table; its wind-up is added by the boss controller, as the next
  // test shows.
  for (const Case& c : {Case{"DILOPHOSAURUS", 0.5f}, Case{"ANKYLOSAURUS", 0.6f}, Case{"BRACHIOSAURUS", 0.9f},
                        Case{"COMPSOGNATHUS", 0.5f}, Case{"PERASAUROLOPHUS", 0.6f}, Case{"STEGOSAURUS", 0.6f},
                        Case{"T-REX", 0.5f}, Case{"TRICERATOPS", 0.5f}, Case{"CARNOTAURUS", 0.0f},
                        Case{"t-rex", 0.0f}})
    EXPECT_FLOAT_EQ(DinoPlay_OpponentController::WindUpOf(c.name), c.seconds) << c.name;
}

TEST_F(ControllerTest, ABossWanderChoiceNeverRunsAndItsWindUpKnowsCarnotaurus) {
  StartEnemy();
  DinoPlay_BossController& boss = Boss();
  // Mission 1's boss is another species, so the name is overwritten; the wind-up is looked up from
  // the current name at each call.
  boss.bossStatusController.get()->name = "CARNOTAURUS";
  EXPECT_FLOAT_EQ(boss.CalculateDelayAttackTime(), 0.5f);
  int idle = 0;
  for (int i = 0; i < 400; ++i) {
    boss.RandomMove();
    ASSERT_NE(boss.nowState, State::Run);
    idle += boss.nowState == State::Idle;
  }
  // Of 400 draws about 160 should be Idle. The tolerance accepts 128 to 192, more than three
  // standard deviations to each side, so chance alone will hardly fail it.
  EXPECT_NEAR(idle / 400.0, 0.4, 0.08);
}

} // namespace
} // namespace opponents_test
