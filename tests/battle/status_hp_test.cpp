// Hit points of the player's status: damage, the low-HP blood overlay, healing zones, and both ends of a
// battle (the death and the won battle's slow motion).
#include "BattleFixture.h"

#include "battle/player/DinoPlay_Tag.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace battle_test {
namespace {

class StatusHP : public BattleTest {};

TEST_F(StatusHP, BloodOverlayShowsOnlyUnderTwentyPercentOfTheMaximum) {
  Rig r = StartRig();
  const double maxHP = r.status->maxHP;
  const double threshold = r.status->minHPBloodEffect; // 20 % by the single-precision factor
  ASSERT_GT(maxHP, 0.0);
  struct Case {
    const char* what;
    double hpLeft;
    bool overlay;
  };
  const Case cases[] = {
      {"exactly 20 %", threshold, false},
      {"one point less", threshold - 1.0, true},
      {"a hair less", threshold - 1e-9, true},
      {"well above", maxHP * 0.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    r.status->nowHP = maxHP;  // from full HP, one bite leaves exactly `hpLeft`
    r.status->isHPBloodEffect = false;
    r.bloodEffect->SetActive(false);
    r.camera->isCameraCircle = false;
    StaticDinoPlay_CharacterStatusController::GetDamageFromEnemy(maxHP - c.hpLeft);
    ASSERT_DOUBLE_EQ(r.status->nowHP, c.hpLeft);
    EXPECT_EQ(r.status->isHPBloodEffect, c.overlay);
    EXPECT_EQ(r.bloodEffect->activeSelf(), c.overlay);
    EXPECT_EQ(r.camera->isCameraCircle, c.overlay) << "the camera circles while the overlay shows";
  }
}

TEST_F(StatusHP, DamageShowsItsNumberAndRedrawsTheBar) {
  Rig r = StartRig();
  StaticDinoPlay_CharacterStatusController::GetDamageFromEnemy(25.0);
  EXPECT_DOUBLE_EQ(r.status->nowHP, r.status->maxHP - 25.0);
  EXPECT_EQ(r.hpText->text, ChangeNumberToUnit::ChangeToUnit(r.status->maxHP - 25.0));
  EXPECT_FLOAT_EQ(r.hpFill->transform().localScale().x, static_cast<float>((r.status->maxHP - 25.0) / r.status->maxHP));
  // A copy of the damage text, shown, with the number, removed 2 s later.
  fw::GameObject* copy = nullptr;
  for (fw::GameObject* child : r.player->children())
    if (child->name == "Damage_text" && child->activeSelf()) copy = child;
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<fw::Text>()->text, "25");
  fw::ObjectRef copyRef = copy;
  Frames(150);
  EXPECT_TRUE(copyRef);
  Frames(20);
  EXPECT_FALSE(copyRef);
}

TEST_F(StatusHP, DeathLeadsToTheGameOverStepAfterThreeTenthsOfASecond) {
  Rig r = StartRig();
  fw::ObjectRef player = *r.player;
  StaticDinoPlay_CharacterStatusController::GetDamageFromEnemy(r.status->maxHP);
  EXPECT_DOUBLE_EQ(r.status->nowHP, 0.0);
  EXPECT_EQ(r.hpText->text, "0");
  EXPECT_TRUE(StaticStatus_Mission::NowMission.isWaitStageClear);
  EXPECT_FALSE(StaticStatus_Mission::NowMission.isGameEnd);
  ASSERT_EQ(r.camera->shakes.size(), 1u) << "the die effect shakes the camera";
  EXPECT_EQ(r.camera->shakes[0].power, StaticDinoPlay_CameraEffect::kKillEnemyShakePower);

  // A bite landing while the dinosaur is dying starts nothing more.
  Step(5);
  StaticDinoPlay_CharacterStatusController::GetDamageFromEnemy(3.0);
  EXPECT_DOUBLE_EQ(r.status->nowHP, 0.0);
  EXPECT_EQ(r.camera->shakes.size(), 1u);

  Step(9); // 0.28 s after the fatal hit
  EXPECT_EQ(r.sequences->Count("PlaySpecialEffect_GameOver"), 0);
  EXPECT_TRUE(r.player->activeSelf());
  Step(2);
  EXPECT_EQ(r.sequences->Count("PlaySpecialEffect_GameOver"), 1);
  EXPECT_TRUE(StaticStatus_Mission::NowMission.isGameEnd);
  EXPECT_FALSE(r.player->activeSelf()) << "the player disappears";

  // From now on hits are ignored and no second sequence starts.
  r.status->GetDamageFromEnemy(10.0);
  EXPECT_DOUBLE_EQ(r.status->nowHP, 0.0);
  Step(50);
  EXPECT_EQ(r.sequences->Count("PlaySpecialEffect_GameOver"), 1);
  EXPECT_TRUE(player);
}

TEST_F(StatusHP, WinningSlowsTimeToOneFifthAndStartsTheStageClearAfterOnePointThreeGameSeconds) {
  Rig r = StartRig();
  StaticDinoPlay_CharacterStatusController::KillBossStageClear();
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 0.2f);
  EXPECT_TRUE(StaticStatus_Mission::NowMission.isWaitStageClear);
  EXPECT_EQ(r.sequences->Count("DisableUI"), 1);
  EXPECT_DOUBLE_EQ(r.status->nowHP, 99999999.0);

  // Opponents may still bite during the slow motion but cannot kill.
  StaticDinoPlay_CharacterStatusController::GetDamageFromEnemy(5000.0);
  EXPECT_FALSE(StaticStatus_Mission::NowMission.isGameEnd);

  Frames(512); // 6.4 s of real time: 1.28 s of game time
  EXPECT_EQ(r.sequences->Count("PlaySpecialEffect_StageClear"), 0);
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 0.2f);
  Frames(16); // 6.6 s
  EXPECT_EQ(r.sequences->Count("PlaySpecialEffect_StageClear"), 1);
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);
  EXPECT_TRUE(StaticStatus_Mission::NowMission.isGameEnd);
  EXPECT_FALSE(r.player->activeSelf());
  EXPECT_EQ(r.sequences->Count("PlaySpecialEffect_GameOver"), 0);
}

TEST_F(StatusHP, TheFinalBossFallingAfterThePlayerDiedGivesNoStageClear) {
  Rig r = StartRig();
  StaticDinoPlay_CharacterStatusController::GetDamageFromEnemy(r.status->maxHP + 50.0);
  StaticDinoPlay_CharacterStatusController::KillBossStageClear();
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);
  EXPECT_EQ(r.sequences->Count("DisableUI"), 0);
  Frames(800);
  EXPECT_EQ(r.sequences->Count("PlaySpecialEffect_StageClear"), 0);
  EXPECT_EQ(r.sequences->Count("PlaySpecialEffect_GameOver"), 1);
}

TEST_F(StatusHP, KillsLevelUpRefillOnceAndOtherwiseOnlyMoveTheExperienceBar) {
  Rig r = StartRig();
  // Not enough for a level: the bar follows the stored experience.
  StaticStatus_Player::NowPlayer.nowExp = 10.0;
  StaticDinoPlay_CharacterStatusController::KillEnemy();
  EXPECT_DOUBLE_EQ(r.status->nowExp, 10.0);
  EXPECT_EQ(r.status->level, 1);
  ASSERT_EQ(r.camera->shakes.size(), 1u) << "every kill shakes the camera";

  // Hurt, running, and then enough experience for two levels at once (level 1 with 100: level 3).
  r.status->GetDamageFromEnemy(r.status->maxHP - 5.0);
  ASSERT_TRUE(r.bloodEffect->activeSelf());
  r.runToggle->Flip();
  r.status->nowEnergy = 3.0;
  const double oldMaxHP = r.status->maxHP;
  StaticStatus_Player::NowPlayer.nowExp = 100.0;
  StaticDinoPlay_CharacterStatusController::KillEnemy();
  EXPECT_EQ(r.status->level, 3);
  EXPECT_EQ(r.lvText->text, "LV.3");
  EXPECT_GT(r.status->maxHP, oldMaxHP);
  EXPECT_DOUBLE_EQ(r.status->nowHP, r.status->maxHP);
  EXPECT_DOUBLE_EQ(r.status->nowEnergy, r.status->maxEnergy);
  EXPECT_FALSE(StaticStatus_Player::NowPlayer.isRunning);
  EXPECT_EQ(r.run->state, "");
  EXPECT_FALSE(r.status->isHPBloodEffect);
  EXPECT_FALSE(r.bloodEffect->activeSelf());
  int levelUpCopies = 0;
  for (fw::GameObject* child : r.player->children())
    if (child->name == "LevelUp_text" && child->activeSelf()) ++levelUpCopies;
  EXPECT_EQ(levelUpCopies, 1) << "one level-up effect for two levels";
}

TEST_F(StatusHP, ExperienceBarIsFullAtTheTopLevel) {
  Rig r = StartRig(100);
  StaticStatus_Player::NowPlayer.nowExp = 3.0;
  r.status->nowExp = 3.0;
  r.status->SetExpBar();
  EXPECT_FLOAT_EQ(r.status->ExpBar_fill.get()->transform().localScale().x, 1.0f);
}

// The healing fountain's inner volume, met through the physics world as in the battle.
class StatusHealing : public BattleTest {
protected:
  ~StatusHealing() override { engine.Shutdown(); }
  fw::PhysicsWorld physics{engine};

  fw::GameObject& Fountain(glm::vec3 at) {
    fw::GameObject& zone = engine.CreateObject("Fountain");
    zone.tag = std::string(DinoPlay_Tag::Healing);
    zone.transform().SetPosition(at);
    auto& box = zone.AddComponent<fw::BoxCollider>();
    box.isTrigger = true;
    box.size = glm::vec3(4.0f);
    return zone;
  }
  // The player's capsule and a wide look-at trigger below it, both parts of the player's body.
  void GiveBody(Rig& r) {
    auto& capsule = r.player->AddComponent<fw::CapsuleCollider>();
    (void)capsule;
    auto& body = r.player->AddComponent<fw::Rigidbody>();
    body.isKinematic = true;
    fw::GameObject& lookAt = engine.CreateObject("LookAt", r.player);
    auto& range = lookAt.AddComponent<fw::BoxCollider>();
    range.isTrigger = true;
    range.size = glm::vec3(12.0f);
  }
};

TEST_F(StatusHealing, StandingInAHealingZoneRegainsATenthOfTheMaximumPerSecond) {
  Rig r = StartRig();
  GiveBody(r);
  r.status->GetDamageFromEnemy(r.status->maxHP * 0.9);
  ASSERT_TRUE(r.status->isHPBloodEffect);
  const double start = r.status->nowHP;
  fw::GameObject& zone = Fountain(r.player->transform().position());
  Step(1);
  ASSERT_TRUE(r.status->isRecoveryHP);
  EXPECT_TRUE(r.healEffect->activeSelf());
  Step(50);
  EXPECT_NEAR(r.status->nowHP, start + r.status->maxHP * 0.1, r.status->maxHP * 0.1 / 50.0 + 1e-9);
  Step(100); // past 20 %: the overlay goes off
  EXPECT_FALSE(r.status->isHPBloodEffect);
  EXPECT_FALSE(r.bloodEffect->activeSelf());
  Step(500);
  EXPECT_DOUBLE_EQ(r.status->nowHP, r.status->maxHP) << "never above the maximum";

  // Walking out: the look-at range leaves the zone after the capsule has, and only then does healing stop.
  r.status->GetDamageFromEnemy(10.0);
  r.player->transform().SetPosition(glm::vec3(7.0f, 0.0f, 0.0f)); // capsule out, look-at range still in
  Step(2);
  EXPECT_TRUE(r.status->isRecoveryHP) << "a part of the player is still inside";
  r.player->transform().SetPosition(glm::vec3(40.0f, 0.0f, 0.0f));
  Step(2);
  EXPECT_FALSE(r.status->isRecoveryHP);
  EXPECT_FALSE(r.healEffect->activeSelf());
  const double outside = r.status->nowHP;
  Step(50);
  EXPECT_DOUBLE_EQ(r.status->nowHP, outside);

  // The fountain going away while the player stands in it: StopHealing, then its exit events.
  r.player->transform().SetPosition(zone.transform().position());
  Step(2);
  ASSERT_TRUE(r.status->isRecoveryHP);
  StaticDinoPlay_CharacterStatusController::StopHealing();
  EXPECT_FALSE(r.status->isRecoveryHP);
  engine.Destroy(zone);
  Step(2);
  EXPECT_FALSE(r.status->isRecoveryHP);
  Fountain(r.player->transform().position());
  Step(2);
  EXPECT_TRUE(r.status->isRecoveryHP) << "a new fountain heals again";
}

TEST_F(StatusHealing, NoRegenerationWhileTheBattleIsClosing) {
  Rig r = StartRig();
  GiveBody(r);
  r.status->GetDamageFromEnemy(30.0);
  Fountain(r.player->transform().position());
  StaticStatus_Mission::NowMission.isWaitStageClear = true;
  const double hp = r.status->nowHP;
  Step(50);
  EXPECT_TRUE(r.status->isRecoveryHP);
  EXPECT_DOUBLE_EQ(r.status->nowHP, hp);
}

} // namespace
} // namespace battle_test
