/*
 * Defines the final combat figures and sets them back to 0. The reset repeats the starting values
 * instead of sharing a constant, so a changed start value has to be changed in both places.
 */
#include "state/StaticStatus_ResultPlayerAbility.h"

double StaticStatus_ResultPlayerAbility::resultHP = 0.0;
double StaticStatus_ResultPlayerAbility::resultAttack = 0.0;
double StaticStatus_ResultPlayerAbility::resultEnergy = 0.0;
double StaticStatus_ResultPlayerAbility::AbilityHP_nowAbility = 0.0;
double StaticStatus_ResultPlayerAbility::AbilityHP_nextAbility = 0.0;
double StaticStatus_ResultPlayerAbility::AbilityAttack_nowAbility = 0.0;
double StaticStatus_ResultPlayerAbility::AbilityAttack_nextAbility = 0.0;
double StaticStatus_ResultPlayerAbility::AbilityEnergy_nowAbility = 0.0;
double StaticStatus_ResultPlayerAbility::AbilityEnergy_nextAbility = 0.0;

void StaticStatus_ResultPlayerAbility::ResetPlainFields() {
  // After this the maximum hit points are 0 too, so the figures must be computed again before a
  // battle uses them.
  resultHP = resultAttack = resultEnergy = 0.0;
  AbilityHP_nowAbility = AbilityHP_nextAbility = 0.0;
  AbilityAttack_nowAbility = AbilityAttack_nextAbility = 0.0;
  AbilityEnergy_nowAbility = AbilityEnergy_nextAbility = 0.0;
}
