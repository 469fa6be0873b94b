#include "state/DinoEquationFormula.h"

#include <algorithm>
#include <cmath>
#include <math.h>

// Every float expression below is meant to be evaluated in 32 bits: x86-64 SSE does so, and the project
// builds with ISO C++ (no -ffast-math, no contraction into fused multiply-adds), so each product is rounded
// to a float where it is written.

namespace {

// 32-bit integer arithmetic that wraps on overflow (as the original did) instead of being undefined.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

// 1 for levels up to 10, 2 for 11-20, ..., 10 for every level from 91 up.
int Band(int32_t level) {
  if (level <= 10) return 1;
  return std::min((level - 1) / 10 + 1, 10);
}

// Each base is the 32-bit float nearest to the decimal shown.
constexpr float kPlayerCurveBase[10] = {1.15f, 1.152f, 1.154f, 1.156f, 1.158f, 1.16f, 1.162f, 1.164f, 1.166f, 1.168f};
constexpr float kEnemyCurveBase[10] = {1.13f, 1.132f, 1.134f, 1.136f, 1.138f, 1.14f, 1.142f, 1.144f, 1.146f, 1.148f};

// base^(level - 1) x multiplier, all in 32-bit floats, rounded towards minus infinity. The base changes at
// each band while the exponent keeps counting from level 1, so the curve jumps at 11, 21, ...
double ExponentialCurve(const float (&bases)[10], int32_t level, float multiplier) {
  float base = bases[Band(level) - 1];
  float exponent = static_cast<float>(static_cast<int64_t>(level) - 1);
  float p = ::powf(base, exponent);
  float v = p * multiplier;
  return static_cast<double>(std::floor(v));
}

// The lower bands of the opponents' figures are scaled down; from band 4 on the raw sum stands.
double ScaleLowBands(int band, double raw) {
  switch (band) {
  case 1: return raw / 2.5;
  case 2: return raw * 0.5;
  case 3: return raw / 1.5;
  default: return raw;
  }
}

} // namespace

double DinoEquationFormula::CalculateStepGrowth(int32_t level, double step) {
  // Level 1 ... 10 each add one step, the levels of band k add k steps each; the loop sums whole bands and
  // the part of the band the level is in. 64-bit integers keep extreme levels defined.
  int64_t a = static_cast<int64_t>(level) - 1;
  double r = static_cast<double>(std::min<int64_t>(a, 9)) * step + 0.0;
  if (level <= 10) return r;
  for (int k = 2; k <= 10; ++k) {
    double s = k * step;
    int64_t within = std::min<int64_t>(a, 10 * k - 1) % (10 * (k - 1));
    r = r + (s + s * static_cast<double>(within));
    if (k < 10 && level <= 10 * k) return r;
  }
  return r;
}

double DinoEquationFormula::CalculateUpgradeCost(int32_t level) { return ExponentialCurve(kPlayerCurveBase, level, 60.0f); }

float DinoEquationFormula::CalculatePlayerGrowthRate(int32_t level) {
  return static_cast<float>(level / 10) * 0.1f + 1.0f;
}

float DinoEquationFormula::CalculatePlayerGrowthRateHP(int32_t level) {
  return static_cast<float>(level / 10) * 0.3f + 1.0f;
}

double DinoEquationFormula::DF_Player::BaseHP(int32_t level) { return Wrap(5 * static_cast<int64_t>(level) + 95); }
double DinoEquationFormula::DF_Player::BaseAttack(int32_t level) { return Wrap(3 * static_cast<int64_t>(level) + 17); }
double DinoEquationFormula::DF_Player::BaseEnergy(int32_t level) { return Wrap(static_cast<int64_t>(level) + 19); }
double DinoEquationFormula::DF_Player::MaxExp(int32_t level) { return ExponentialCurve(kPlayerCurveBase, level, 30.0f); }

double DinoEquationFormula::DF_PlayerAbility_HP::Ability(int32_t level) { return CalculateStepGrowth(level, 5.0); }
double DinoEquationFormula::DF_PlayerAbility_HP::CostUpgrade(int32_t level) { return CalculateUpgradeCost(level); }
double DinoEquationFormula::DF_PlayerAbility_Attack::Ability(int32_t level) { return CalculateStepGrowth(level, 2.0); }
double DinoEquationFormula::DF_PlayerAbility_Attack::CostUpgrade(int32_t level) { return CalculateUpgradeCost(level); }
double DinoEquationFormula::DF_PlayerAbility_Energy::Ability(int32_t level) { return Wrap(static_cast<int64_t>(level) - 1); }
double DinoEquationFormula::DF_PlayerAbility_Energy::CostUpgrade(int32_t level) { return CalculateUpgradeCost(level); }

double DinoEquationFormula::DF_Enemy::HP(int32_t level) {
  if (level > 100) return 0.0;
  int band = Band(level);
  int k = band + 5;  // the step of the band: 6 in band 1 up to 15 in band 10
  double base;
  if (band == 1) {
    base = Wrap(6 * static_cast<int64_t>(level) + 64);  // = 70 + 6 (level - 1)
  } else {
    base = static_cast<double>(70.0f + static_cast<float>(k) * static_cast<float>(level - 1));
  }
  double raw = ScaleLowBands(band, CalculateStepGrowth(level, k) + base);
  return static_cast<double>(std::floor(static_cast<float>(raw)));
}

double DinoEquationFormula::DF_Enemy::Attack(int32_t level) {
  if (level > 100) return 0.0;
  // The 32-bit float nearest to each decimal, widened: 1.1 enters as 1.10000002384185791015625.
  constexpr float kStep[10] = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f};
  int band = Band(level);
  double base = Wrap(2 * static_cast<int64_t>(level) + 8);
  double raw = ScaleLowBands(band, CalculateStepGrowth(level, static_cast<double>(kStep[band - 1])) + base);
  return static_cast<double>(std::floor(static_cast<float>(raw)));
}

double DinoEquationFormula::DF_Enemy::EXP(int32_t level) { return ExponentialCurve(kEnemyCurveBase, level, 5.0f); }
double DinoEquationFormula::DF_Enemy::Gold(int32_t level) { return ExponentialCurve(kEnemyCurveBase, level, 6.0f); }
