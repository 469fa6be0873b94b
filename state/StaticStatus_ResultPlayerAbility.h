// Game-wide record of the final combat figures of the character in use.
//
// Written only by Utility_ResultPlayerAbility::CalculateResultAbility; whole numbers stored as 64-bit floats.
// All plain memory, 0 until the Home screen first computes them.
#pragma once

struct StaticStatus_ResultPlayerAbility {
  static double resultHP;      // maximum hit points in battle
  static double resultAttack;  // damage of one player hit
  static double resultEnergy;  // maximum energy in battle

  // Ability bonuses after character scaling, at the current and the next ability level (the upgrade panel
  // shows next - now).
  static double AbilityHP_nowAbility;
  static double AbilityHP_nextAbility;
  static double AbilityAttack_nowAbility;
  static double AbilityAttack_nextAbility;
  static double AbilityEnergy_nowAbility;
  static double AbilityEnergy_nextAbility;

  // Restores every field to 0.
  static void ResetPlainFields();
};
