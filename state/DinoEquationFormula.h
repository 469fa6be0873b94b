// The progression curves: pure functions of a level (32-bit signed) that give the player's base figures and
// experience need, each ability level's bonus and gold price, the character scaling, and an opponent's hit
// points, attack, experience and gold.
//
// The arithmetic is fixed bit for bit, because saved profiles, price labels and balance all follow it: the
// exponential curves are computed in 32-bit floats with the single-precision power function and rounded down
// at the end; the banded sums in 64-bit floats; the integer formulas in 32-bit integers (wrapping like the
// original on overflow, never undefined). No function reads or writes any state.
//
// Level bands: band 1 is every level up to 10 (also levels below 1), band 2 is 11-20, ..., band 10 is every
// level from 91 up.
#pragma once

#include <cstdint>

struct DinoEquationFormula {
  // step x the sum over j = 2 ... level of the band of j - 1; constant from level 100 up (549 x step).
  static double CalculateStepGrowth(int32_t level, double step);
  // Gold price of raising an ability from `level` to level + 1 (60 x the banded exponential curve).
  static double CalculateUpgradeCost(int32_t level);
  // Character scaling: 1 + 0.1 x (level / 10) and 1 + 0.3 x (level / 10), in 32-bit floats.
  static float CalculatePlayerGrowthRate(int32_t level);
  static float CalculatePlayerGrowthRateHP(int32_t level);

  struct DF_Player {
    static double BaseHP(int32_t level);      // 5 x level + 95
    static double BaseAttack(int32_t level);  // 3 x level + 17
    static double BaseEnergy(int32_t level);  // level + 19
    static double MaxExp(int32_t level);      // experience needed to complete `level` (30 x curve)
  };
  struct DF_PlayerAbility_HP {
    static double Ability(int32_t level);  // CalculateStepGrowth(level, 5)
    static double CostUpgrade(int32_t level);
  };
  struct DF_PlayerAbility_Attack {
    static double Ability(int32_t level);  // CalculateStepGrowth(level, 2)
    static double CostUpgrade(int32_t level);
  };
  struct DF_PlayerAbility_Energy {
    static double Ability(int32_t level);  // level - 1
    static double CostUpgrade(int32_t level);
  };
  struct DF_Enemy {
    static double HP(int32_t level);      // banded; 0 above level 100
    static double Attack(int32_t level);  // banded; 0 above level 100
    static double EXP(int32_t level);     // 5 x curve; no upper limit
    static double Gold(int32_t level);    // 6 x curve; no upper limit (also sizes the gold packs)
  };
};
