// Computes the final combat figures of the character in use (StaticStatus_ResultPlayerAbility) from the
// level-based figures, the ability bonuses and the character scaling.
#pragma once

struct Utility_ResultPlayerAbility {
  // Needs the derived fields of NowPlayer and the three ability records to be current (see Utility_Player).
  // Every product is taken in 32-bit floats and rounded to the nearest whole number, midpoints to even (so
  // 1.3 x 145 = 188.5 gives 188); the second character gets double scaling. A stored character index other
  // than 0 or 1 changes nothing, not even the displayed name.
  static void CalculateResultAbility();
};
