/*
 * Overwrites the player's progress with a fixed test profile, once until the flags are reset. Each
 * level is set before the figures derived from it, and the combined combat figures come last
 * because they read those.
 */
#include "state/Utility_GameTesting.h"

#include "platform/store/StoreTransaction.h"
#include "state/DinoEquationFormula.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"
#include "state/Utility_Player.h"
#include "state/Utility_ResultPlayerAbility.h"

bool Utility_GameTesting::isTestMode = false;
bool Utility_GameTesting::isLoadDataTesting = false;

void Utility_GameTesting::LoadDataForTesting() {
  if (!isTestMode || isLoadDataTesting) return;
  using P = StaticStatus_Player;
  fw::StoreTransaction profile;
  StaticStatus_Game::nowGem = 0.0;
  StaticStatus_Game::nowGold = 0.0;
  P::NowPlayer.nowCharacterIndex = 0;
  P::NowPlayer.nowLevel = 10;
  P::NowPlayer.nowExp = 0.0;
  // CheckExpLevelUp levels up while nowExp >= maxExp; with maxExp still at its initial 0, 0 >= 0
  // would push the level past 10.
  P::NowPlayer.maxExp = DinoEquationFormula::DF_Player::MaxExp(10);
  Utility_Player::CheckExpLevelUp();
  P::Ability_HP.level = 1;
  Utility_Player::CalculatePlayerAbility("HP");
  P::Ability_Attack.level = 1;
  Utility_Player::CalculatePlayerAbility("Attack");
  P::Ability_Energy.level = 1;
  Utility_Player::CalculatePlayerAbility("Energy");
  Utility_ResultPlayerAbility::CalculateResultAbility();
  // Mission numbers start at 1, hence the inclusive bound.
  for (int32_t n = 1; n <= StaticStatus_Mission::kMissionCount; ++n) StaticStatus_Mission::FindMission(n)->isCleared = true;
  isLoadDataTesting = true;
}

void Utility_GameTesting::ResetPlainFields() {
  isTestMode = false;
  isLoadDataTesting = false;
}
