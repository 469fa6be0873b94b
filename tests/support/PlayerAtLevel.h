// The derived figures as the Home screen leaves them for a player of `level` with every ability at level 1:
// a starting point for battle tests and benchmarks that do not go through Home.
#pragma once

#include "state/DinoEquationFormula.h"
#include "state/StaticStatus_Player.h"
#include "state/Utility_Player.h"
#include "state/Utility_ResultPlayerAbility.h"

namespace test_support {

inline void PrepareProgress(int level, int character = 0) {
  using P = StaticStatus_Player;
  P::NowPlayer.nowCharacterIndex = character;
  P::NowPlayer.nowLevel = level;
  P::NowPlayer.maxExp = DinoEquationFormula::DF_Player::MaxExp(level);
  Utility_Player::CheckExpLevelUp();
  Utility_Player::CalculatePlayerAbility("HP");
  Utility_Player::CalculatePlayerAbility("Attack");
  Utility_Player::CalculatePlayerAbility("Energy");
  Utility_ResultPlayerAbility::CalculateResultAbility();
}

} // namespace test_support
