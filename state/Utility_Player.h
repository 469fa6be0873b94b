// Rules that turn experience into player levels and ability levels into bonuses and gold prices.
//
// An ability is named "HP", "Attack" or "Energy" (StaticStatus_Player::Ability_HP / _Attack / _Energy with
// the formula group DF_PlayerAbility_HP / _Attack / _Energy); any other name makes an operation do nothing.
// Callers recompute the derived figures in these orders:
//   Home start:       NowPlayer.maxExp = DF_Player::MaxExp(nowLevel); CheckExpLevelUp; CalculatePlayerAbility
//                     for "HP", "Attack", "Energy"; Utility_ResultPlayerAbility::CalculateResultAbility
//   ability upgrade:  UpgradePlayerAbility(name); CalculatePlayerAbility(name); CalculateResultAbility
//   level purchase:   LevelUpBuyGem; CalculateResultAbility
//   battle reward:    (nowExp += reward) CheckExpLevelUp; if isLevelUp, CalculateResultAbility
#pragma once

#include <cstdint>
#include <string_view>

struct Utility_Player {
  // Gold paid by the last UpgradePlayerAbility; 0 if it upgraded nothing.
  static double costUpgrade;
  // Whether the last CheckExpLevelUp gained at least one level.
  static bool isLevelUp;

  // Converts collected experience into levels (several in one call if enough), carrying the surplus over,
  // then refreshes the base figures. At the top level the experience is discarded. Needs NowPlayer.maxExp
  // set from the current level beforehand (the Home start does so).
  static void CheckExpLevelUp();
  // Refreshes nowAbility, nextAbility and costUpgrade of one ability from its stored level.
  static void CalculatePlayerAbility(std::string_view abilityName);
  // Raises one ability by a level and takes its precomputed price from the gold. Checks neither gold nor
  // limits: the upgrade panel only offers it below level 100, below the player level and when affordable.
  static void UpgradePlayerAbility(std::string_view abilityName);
  // Experience progress in percent, rounded to two decimals (midpoints to even).
  static float CalculateExpPercent();
  // Gems the level purchase would cost: 100 - floor(percent).
  static int32_t CalculateGemRequired();
  // Raises the player one level at once (after a rewarded video), dropping the collected experience.
  // Does not check the top level; the level panel offers it only below maxLevel.
  static void LevelUpBuyGem();

  static void ResetPlainFields();
};
