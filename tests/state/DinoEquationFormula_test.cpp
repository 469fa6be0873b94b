/*
 * Pins the level-to-figure formulas by calling them as static functions with a level, and a step
 * for the growth curve, so it needs neither a store nor a fixture. Worked tables hold the expected
 * figures, and loops check properties such as rounding and growth between the table rows.
 * Comparison is exact where a figure is rounded down or made of whole numbers, and looser where it
 * rests on float sums or on the last bits of a power. Further tests cover the band edges, the end
 * at level 100 and the limits of 32-bit levels.
 */
#include "state/DinoEquationFormula.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using F = DinoEquationFormula;

TEST(DinoEquationFormula, StepGrowthAddsTheBandOfEachLevel) {
  struct Row { int32_t level; double value; };
  // Level 1 is the zero point. Levels 2 to 10 add 1 each and reach 9, 11 to 20 add 2 each and
  // reach 29, and 21 to 30 add 3 each and reach 59. Carried on to the band that adds 10, this
  // gives 549.
  const Row rows[] = {{1, 0},   {2, 1},   {10, 9},  {11, 11}, {12, 13},  {20, 29},
                      {21, 32}, {30, 59}, {31, 63}, {50, 149}, {100, 549}, {101, 549}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    EXPECT_EQ(F::CalculateStepGrowth(row.level, 1.0), row.value);
    EXPECT_EQ(F::CalculateStepGrowth(row.level, 5.0), 5.0 * row.value);
  }
  // Levels 1 ... 100 equal step x the sum over j = 2 ... level of ((j - 1) / 10 + 1).
  double sum = 0;
  for (int32_t level = 1; level <= 100; ++level) {
    // Integer division picks the band: level 10 gives 9 / 10 + 1 = 1 and level 11 gives 10 / 10 +
    // 1 = 2. The sum carries over from one level to the next, so each pass adds a single term.
    if (level >= 2) sum += (level - 1) / 10 + 1;
    EXPECT_EQ(F::CalculateStepGrowth(level, 2.0), 2.0 * sum) << level;
  }
}

TEST(DinoEquationFormula, StepGrowthStopsGrowingAtLevel100) {
  for (double step : {1.0, 2.0, 5.0, 15.0}) {
    EXPECT_EQ(F::CalculateStepGrowth(150, step), F::CalculateStepGrowth(100, step));
    EXPECT_EQ(F::CalculateStepGrowth(std::numeric_limits<int32_t>::max(), step), 549 * step);
  }
  // Below level 1 the first band runs backwards; extreme levels stay defined.
  EXPECT_EQ(F::CalculateStepGrowth(0, 1.0), -1.0);
  // The expected value lies one below the 32-bit range, so level - 1 must be taken in a wider
  // type. Wrapped in 32 bits it would come out as +2147483647.
  EXPECT_EQ(F::CalculateStepGrowth(std::numeric_limits<int32_t>::min(), 1.0), -2147483649.0);
}

// The worked table of the player's figures; 0 in `cost`/`maxExp` marks the high-level rows checked as ranges.
TEST(DinoEquationFormula, PlayerFiguresMatchTheWorkedTable) {
  struct Row {
    int32_t level;
    double hp, attack, energy, cost, maxExp, baseHP, baseAttack, baseEnergy;
    float rate, rateHP;
  };
  // The ability columns follow step growth with steps 5 and 2, and energy is level - 1. The base
  // columns are linear: level 11 gives 100 + 5 x 10 = 150, 20 + 3 x 10 = 50 and 20 + 10 = 30.
  // maxExp is half the cost, rounded down, as in 4643 to 2321.
  const Row rows[] = {
      {1, 0, 0, 0, 60, 30, 100, 20, 20, 1.0f, 1.0f},
      {2, 5, 2, 1, 69, 34, 105, 23, 21, 1.0f, 1.0f},
      {5, 20, 8, 4, 104, 52, 120, 32, 24, 1.0f, 1.0f},
      {10, 45, 18, 9, 211, 105, 145, 47, 29, 1.1f, 1.3f},
      {11, 55, 22, 10, 246, 123, 150, 50, 30, 1.1f, 1.3f},
      {20, 145, 58, 19, 882, 441, 195, 77, 39, 1.2f, 1.6f},
      {21, 160, 64, 20, 1052, 526, 200, 80, 40, 1.2f, 1.6f},
      {30, 295, 118, 29, 3820, 1910, 245, 107, 49, 1.3f, 1.9f},
      {31, 315, 126, 30, 4643, 2321, 250, 110, 50, 1.3f, 1.9f},
      {50, 745, 298, 49, 79409, 39704, 345, 167, 69, 1.5f, 2.5f},
      {70, 1395, 558, 69, 1893967, 946983, 445, 227, 89, 1.7f, 3.1f},
      {100, 2745, 1098, 99, 0, 0, 595, 317, 119, 2.0f, 4.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    EXPECT_EQ(F::DF_PlayerAbility_HP::Ability(row.level), row.hp);
    EXPECT_EQ(F::DF_PlayerAbility_Attack::Ability(row.level), row.attack);
    EXPECT_EQ(F::DF_PlayerAbility_Energy::Ability(row.level), row.energy);
    EXPECT_EQ(F::DF_Player::BaseHP(row.level), row.baseHP);
    EXPECT_EQ(F::DF_Player::BaseAttack(row.level), row.baseAttack);
    EXPECT_EQ(F::DF_Player::BaseEnergy(row.level), row.baseEnergy);
    // The rates are 32-bit sums that may sit one unit in the last place off the decimal (1.9, 3.1).
    EXPECT_FLOAT_EQ(F::CalculatePlayerGrowthRate(row.level), row.rate);
    EXPECT_FLOAT_EQ(F::CalculatePlayerGrowthRateHP(row.level), row.rateHP);
    if (row.cost != 0) {
      EXPECT_EQ(F::CalculateUpgradeCost(row.level), row.cost);
      EXPECT_EQ(F::DF_Player::MaxExp(row.level), row.maxExp);
    }
    // The three abilities cost the same.
    EXPECT_EQ(F::DF_PlayerAbility_HP::CostUpgrade(row.level), F::CalculateUpgradeCost(row.level));
    EXPECT_EQ(F::DF_PlayerAbility_Attack::CostUpgrade(row.level), F::CalculateUpgradeCost(row.level));
    EXPECT_EQ(F::DF_PlayerAbility_Energy::CostUpgrade(row.level), F::CalculateUpgradeCost(row.level));
  }
  // Level 100 depends on the last bits of powf: about 2.85 x 10^8 and 1.43 x 10^8, whole numbers.
  EXPECT_NEAR(F::CalculateUpgradeCost(100), 2.85e8, 0.01e8);
  EXPECT_NEAR(F::DF_Player::MaxExp(100), 1.43e8, 0.01e8);
}

TEST(DinoEquationFormula, UpgradeCostOfLevel2RoundsUpToExactly69BeforeTheFloor) {
  // 1.15 as a float is 1.14999997...; times 60 that is 68.9999986, which rounds to the float 69.
  EXPECT_EQ(F::CalculateUpgradeCost(2), 69.0);
  EXPECT_EQ(F::DF_Player::MaxExp(2), 34.0);
}

// The multiple comes from integer division, so level 19 still counts one ten and gives 1.1. Each
// ten adds 0.1 to the plain rate and 0.3 to the hit point rate, which makes 1 + 10 x 0.3 = 4 at
// level 100.
TEST(DinoEquationFormula, GrowthRateStepsAtEachMultipleOfTen) {
  EXPECT_EQ(F::CalculatePlayerGrowthRate(9), 1.0f);
  EXPECT_EQ(F::CalculatePlayerGrowthRate(10), 1.1f);
  EXPECT_EQ(F::CalculatePlayerGrowthRate(19), 1.1f);
  EXPECT_EQ(F::CalculatePlayerGrowthRateHP(9), 1.0f);
  EXPECT_EQ(F::CalculatePlayerGrowthRateHP(10), 1.3f);
  EXPECT_EQ(F::CalculatePlayerGrowthRateHP(100), 4.0f);
}

TEST(DinoEquationFormula, ExponentialCurvesJumpAtBandBoundariesAndRoundDown) {
  for (int32_t level = 1; level < 200; ++level) {
    SCOPED_TRACE(level);
    for (double (*curve)(int32_t) : {&F::CalculateUpgradeCost, &F::DF_Player::MaxExp, &F::DF_Enemy::EXP, &F::DF_Enemy::Gold}) {
      double here = curve(level);
      EXPECT_EQ(here, static_cast<double>(static_cast<int64_t>(here))) << "whole numbers only";
      EXPECT_GE(curve(level + 1), here) << "never falls";
    }
  }
  // The base changes at the band while the exponent keeps counting: a bigger step at 11 than at 10.
  double step10 = F::CalculateUpgradeCost(10) - F::CalculateUpgradeCost(9);
  double step11 = F::CalculateUpgradeCost(11) - F::CalculateUpgradeCost(10);
  // With an unchanged base of 1.15 each step would be about 1.15 times the one before. Step 11 is
  // 246 - 211 = 35, while the old base would add only about 0.15 x 211 = 31.7.
  EXPECT_GT(step11, 1.15 * step10);
}

TEST(DinoEquationFormula, EnemyFiguresMatchTheWorkedTable) {
  struct Row { int32_t level; double hp, attack, exp, gold; };
  // Gold is about 1.2 times the experience but is rounded down separately. At level 30, 1.2 x 191
  // = 229.2 would give 229, not the 230 expected here, so gold must not be computed from the
  // rounded experience.
  const Row rows[] = {
      {1, 28, 4, 5, 6},         {5, 47, 8, 8, 9},           {10, 71, 14, 15, 18},     {11, 108, 21, 17, 20},
      {20, 203, 39, 52, 63},    {21, 324, 58, 61, 74},      {30, 516, 92, 191, 230},  {31, 907, 151, 229, 275},
      {50, 2050, 316, 2818, 3381}, {70, 4246, 594, 47635, 57162},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    EXPECT_EQ(F::DF_Enemy::HP(row.level), row.hp);
    EXPECT_EQ(F::DF_Enemy::Attack(row.level), row.attack);
    EXPECT_EQ(F::DF_Enemy::EXP(row.level), row.exp);
    EXPECT_EQ(F::DF_Enemy::Gold(row.level), row.gold);
  }
  EXPECT_EQ(F::DF_Enemy::HP(100), 9790.0);
  EXPECT_EQ(F::DF_Enemy::Attack(100), 1251.0);
  EXPECT_NEAR(F::DF_Enemy::EXP(100), 4.3e6, 0.05e6);
  EXPECT_NEAR(F::DF_Enemy::Gold(100), 5.2e6, 0.05e6);
}

// Level 100 is the last one with hit points and attack. From 101 on both are 0, while experience
// and gold keep rising, so a caller that goes past 100 gets rewards for an enemy without hit
// points.
TEST(DinoEquationFormula, EnemyHitPointsAndAttackEndAtLevel100WhileRewardsGoOn) {
  EXPECT_EQ(F::DF_Enemy::HP(101), 0.0);
  EXPECT_EQ(F::DF_Enemy::Attack(101), 0.0);
  EXPECT_EQ(F::DF_Enemy::HP(std::numeric_limits<int32_t>::max()), 0.0);
  EXPECT_GT(F::DF_Enemy::EXP(101), F::DF_Enemy::EXP(100));
  EXPECT_GT(F::DF_Enemy::Gold(101), F::DF_Enemy::Gold(100));
}

TEST(DinoEquationFormula, EnemyHitPointsJumpWhereTheLowBandDivisorEnds) {
  struct Jump { int32_t below; double before, after; };
  // `below` is the last level of a band. From 20 to 21 the hit points rise by 121, against about
  // 21 a level between 21 and 30, so smoothing the curve would break these rows.
  for (const Jump& jump : {Jump{10, 71, 108}, Jump{20, 203, 324}, Jump{30, 516, 907}}) {
    SCOPED_TRACE(jump.below);
    EXPECT_EQ(F::DF_Enemy::HP(jump.below), jump.before);
    EXPECT_EQ(F::DF_Enemy::HP(jump.below + 1), jump.after);
  }
}

TEST(DinoEquationFormula, ExtremeLevelsStayDefined) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // The integer formulas wrap around in 32 bits, as they always have.
  EXPECT_EQ(F::DF_Player::BaseEnergy(kMax), static_cast<double>(kMin + 18));
  EXPECT_EQ(F::DF_PlayerAbility_Energy::Ability(kMin), static_cast<double>(kMax));
  EXPECT_EQ(F::CalculateUpgradeCost(kMin), 0.0);
  EXPECT_EQ(F::CalculateUpgradeCost(kMax), std::numeric_limits<double>::infinity());
  // Division truncates toward zero, so -15 / 10 is -1 and the rate is 1 - 0.1. Rounding down to -2
  // would give 0.8.
  EXPECT_EQ(F::CalculatePlayerGrowthRate(-15), 0.9f);
}

} // namespace
