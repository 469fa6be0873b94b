// The energy economy of the player's status: running drains, rest refills, the skill's and running's
// switch-off and return thresholds, and the buttons that follow them.
#include "BattleFixture.h"

namespace battle_test {
namespace {

using Status = DinoPlay_CharacterStatusController;

class StatusEnergy : public BattleTest {};

TEST_F(StatusEnergy, RunningDrainsTwoPerSecondAndRestRefillsFourPercentOfTheMaximum) {
  struct Case {
    double maxEnergy;
    bool running;
    double start;
    double afterOneSecond;
  };
  const Case cases[] = {
      {20.0, true, 20.0, 18.0},   // a fixed 2 per second, whatever the maximum
      {140.0, true, 140.0, 138.0},
      {20.0, true, 10.0, 8.0},
      {20.0, false, 0.0, 0.8},    // 4 % of 20
      {140.0, false, 50.0, 55.6}, // 4 % of 140
      {20.0, false, 19.9, 20.0},  // never above the maximum
  };
  Rig r = StartRig();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "max " << c.maxEnergy << (c.running ? " running" : " at rest") << " from "
                                    << c.start);
    r.status->maxEnergy = c.maxEnergy;
    r.status->stepRecoveryEnergy = c.maxEnergy * Status::kRecoveryEnergyFactor;
    r.status->nowEnergy = c.start;
    r.status->isDontRunning = false;
    StaticStatus_Player::NowPlayer.isRunning = c.running;
    Step(50); // one second of physics steps
    EXPECT_NEAR(r.status->nowEnergy, c.afterOneSecond, 1e-5);
  }
}

TEST_F(StatusEnergy, SkillSwitchedOnWithoutRunningNeitherRefillsNorDrains) {
  Rig r = StartRig(17);
  r.status->nowEnergy = 16.0;
  r.skillToggle->Flip();
  ASSERT_TRUE(StaticStatus_Player::NowPlayer.isUsingSkill);
  Step(100);
  EXPECT_DOUBLE_EQ(r.status->nowEnergy, 16.0);
}

TEST_F(StatusEnergy, EnergyIsFrozenWhileTheBattleIsClosing) {
  Rig r = StartRig();
  r.status->nowEnergy = 5.0;
  StaticStatus_Mission::NowMission.isWaitStageClear = true;
  Step(50);
  EXPECT_DOUBLE_EQ(r.status->nowEnergy, 5.0);
}

TEST_F(StatusEnergy, SkillSwitchesOffBelowFifteenAndReturnsAtTwenty) {
  Rig r = StartRig(17);
  ASSERT_TRUE(r.status->isCanUseSkill);
  r.skillToggle->Flip();
  ASSERT_EQ(r.skill->state, "using");

  struct Case {
    double energy;
    bool skillOn;
    std::string button;
  };
  // Walked in order: each row starts from the state the previous one left.
  const Case walk[] = {
      {15.0, true, "using"},         // exactly one cost left keeps it
      {14.99, false, "cannotUsing"}, // less than one cost switches it off
      {19.99, false, "cannotUsing"}, // not offered again yet
      {20.0, false, ""},             // offered again, still off until pressed
  };
  for (const Case& c : walk) {
    SCOPED_TRACE(c.energy);
    r.status->nowEnergy = c.energy;
    r.status->CheckDontUI();
    EXPECT_EQ(StaticStatus_Player::NowPlayer.isUsingSkill, c.skillOn);
    EXPECT_EQ(r.skill->state, c.button);
  }
  // A press in "cannotUsing" changes nothing; back in "" it switches on again.
  r.skillToggle->Flip();
  EXPECT_TRUE(StaticStatus_Player::NowPlayer.isUsingSkill);
  EXPECT_TRUE(r.skillToggle->isOn());
}

TEST_F(StatusEnergy, SkillHitAtExactlyFifteenLeavesZeroAndTurnsTheButtonUnavailable) {
  Rig r = StartRig(17);
  r.skillToggle->Flip();
  r.status->nowEnergy = 15.0;
  StaticDinoPlay_CharacterStatusController::UseSkillAttack();
  EXPECT_DOUBLE_EQ(r.status->nowEnergy, 0.0);
  EXPECT_FALSE(StaticStatus_Player::NowPlayer.isUsingSkill);
  EXPECT_EQ(r.skill->state, "cannotUsing");
  EXPECT_FALSE(r.skillToggle->isOn());
  // A press while unavailable neither switches it on nor leaves the toggle flipped.
  r.skillToggle->Flip();
  EXPECT_FALSE(StaticStatus_Player::NowPlayer.isUsingSkill);
  EXPECT_FALSE(r.skillToggle->isOn());
}

TEST_F(StatusEnergy, BelowTheSkillLevelTheSkillChecksAreSkipped) {
  Rig r = StartRig(16);
  ASSERT_FALSE(r.status->isCanUseSkill);
  r.status->nowEnergy = 1.0;
  r.status->CheckDontUI();
  EXPECT_FALSE(r.status->isDontUseSkill);
  EXPECT_EQ(r.skill->state, "");
}

TEST_F(StatusEnergy, RunningStopsAtZeroAndReturnsAtAQuarterOfTheMaximum) {
  Rig r = StartRig();
  const double maxEnergy = r.status->maxEnergy;
  ASSERT_GT(maxEnergy, 0.0);
  EXPECT_DOUBLE_EQ(r.status->minEnergyRunning, maxEnergy / 4.0);

  r.runToggle->Flip();
  ASSERT_TRUE(StaticStatus_Player::NowPlayer.isRunning);
  // Full energy lasts maximum / 2 seconds of running; the step that empties it stops at 0 and switches off.
  int steps = 0;
  while (StaticStatus_Player::NowPlayer.isRunning && steps < 10000) {
    Step();
    ++steps;
  }
  EXPECT_NEAR(steps, maxEnergy / 2.0 * 50.0, 1.0);
  EXPECT_DOUBLE_EQ(r.status->nowEnergy, 0.0);
  EXPECT_EQ(r.run->state, "cannotUsing");
  EXPECT_FALSE(r.runToggle->isOn());

  // At rest it refills by 4 % of the maximum a second: a quarter takes 6.25 s (312.5 steps).
  Step(311);
  EXPECT_EQ(r.run->state, "cannotUsing");
  Step(3);
  EXPECT_EQ(r.run->state, "");
  EXPECT_FALSE(StaticStatus_Player::NowPlayer.isRunning) << "offered again, not switched on";

  // The exact threshold.
  r.status->isDontRunning = true;
  r.run->SetStateNoSound("cannotUsing");
  r.status->nowEnergy = maxEnergy / 4.0 - 1e-9;
  r.status->CheckDontUI();
  EXPECT_EQ(r.run->state, "cannotUsing");
  r.status->nowEnergy = maxEnergy / 4.0;
  r.status->CheckDontUI();
  EXPECT_EQ(r.run->state, "");
}

TEST_F(StatusEnergy, BattleStartClearsTheActionFlagsAndFillsEnergy) {
  StaticStatus_Player::NowPlayer.isRunning = true;
  StaticStatus_Player::NowPlayer.isUsingSkill = true;
  StaticStatus_Player::NowPlayer.isRecoveryHP = true;
  Rig r = StartRig(20, 1);
  EXPECT_FALSE(StaticStatus_Player::NowPlayer.isRunning);
  EXPECT_FALSE(StaticStatus_Player::NowPlayer.isUsingSkill);
  EXPECT_FALSE(StaticStatus_Player::NowPlayer.isRecoveryHP);
  EXPECT_DOUBLE_EQ(r.status->maxEnergy, StaticStatus_ResultPlayerAbility::resultEnergy);
  EXPECT_DOUBLE_EQ(r.status->nowEnergy, r.status->maxEnergy);
  EXPECT_DOUBLE_EQ(r.status->maxHP, StaticStatus_ResultPlayerAbility::resultHP);
  EXPECT_DOUBLE_EQ(r.status->stepRecoveryEnergy, r.status->maxEnergy * 0.03999999910593033);
  EXPECT_DOUBLE_EQ(r.status->minHPBloodEffect, r.status->maxHP * 0.20000000298023224);
  EXPECT_EQ(r.lvText->text, "LV.20");
}

} // namespace
} // namespace battle_test
