#include "state/Utility_ResultPlayerAbility.h"

#include "state/DinoEquationFormula.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResultPlayerAbility.h"

#include <cmath>
#include <cstdint>

namespace {

// rate x value with the value narrowed to 32 bits, the product rounded to a float, then to a whole number
// with midpoints to the even neighbour (nearbyint follows the default rounding mode, which the game never
// changes).
double Scaled(float rate, double value) {
  float product = rate * static_cast<float>(value);
  return static_cast<double>(std::nearbyint(product));
}

} // namespace

void Utility_ResultPlayerAbility::CalculateResultAbility() {
  using P = StaticStatus_Player;
  using R = StaticStatus_ResultPlayerAbility;

  int32_t index = P::NowPlayer.nowCharacterIndex;
  if (index != 0 && index != 1) return;

  int32_t level = P::NowPlayer.nowLevel;
  float g = DinoEquationFormula::CalculatePlayerGrowthRate(level);
  float h = DinoEquationFormula::CalculatePlayerGrowthRateHP(level);
  if (index == 0) {
    P::NowPlayer.name = P::Character_1.name;
  } else {
    P::NowPlayer.name = P::Character_2.name;
    h = h + h;
    g = g + g;
  }

  R::AbilityHP_nowAbility = Scaled(h, P::Ability_HP.nowAbility);
  R::AbilityHP_nextAbility = Scaled(h, P::Ability_HP.nextAbility);
  R::AbilityAttack_nowAbility = Scaled(g, P::Ability_Attack.nowAbility);
  R::AbilityAttack_nextAbility = Scaled(g, P::Ability_Attack.nextAbility);
  R::AbilityEnergy_nowAbility = Scaled(g, P::Ability_Energy.nowAbility);
  R::AbilityEnergy_nextAbility = Scaled(g, P::Ability_Energy.nextAbility);

  R::resultHP = R::AbilityHP_nowAbility + Scaled(h, P::NowPlayer.baseHP);
  R::resultAttack = R::AbilityAttack_nowAbility + Scaled(g, P::NowPlayer.baseAttack);
  R::resultEnergy = R::AbilityEnergy_nowAbility + Scaled(g, P::NowPlayer.baseEnergy);
}
