#include "state/Utility_Player.h"

#include "platform/store/StoreTransaction.h"
#include "state/DinoEquationFormula.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Player.h"

#include <algorithm>
#include <cmath>
#include <limits>

double Utility_Player::costUpgrade = 0.0;
bool Utility_Player::isLevelUp = false;

namespace {

// The next level, held at the largest integer so an edited store cannot make the addition overflow.
int32_t PlusOne(int32_t level) { return level == std::numeric_limits<int32_t>::max() ? level : level + 1; }

struct AbilityRule {
  StaticStatus_Player::AbilityRecord* record = nullptr;
  double (*ability)(int32_t) = nullptr;
  double (*cost)(int32_t) = nullptr;
};

AbilityRule FindAbility(std::string_view name) {
  using F = DinoEquationFormula;
  if (name == "HP") return {&StaticStatus_Player::Ability_HP, &F::DF_PlayerAbility_HP::Ability, &F::DF_PlayerAbility_HP::CostUpgrade};
  if (name == "Attack")
    return {&StaticStatus_Player::Ability_Attack, &F::DF_PlayerAbility_Attack::Ability, &F::DF_PlayerAbility_Attack::CostUpgrade};
  if (name == "Energy")
    return {&StaticStatus_Player::Ability_Energy, &F::DF_PlayerAbility_Energy::Ability, &F::DF_PlayerAbility_Energy::CostUpgrade};
  return {};
}

void RefreshBaseFigures() {
  auto& player = StaticStatus_Player::NowPlayer;
  int32_t level = player.nowLevel;
  player.baseHP = DinoEquationFormula::DF_Player::BaseHP(level);
  player.baseAttack = DinoEquationFormula::DF_Player::BaseAttack(level);
  player.baseEnergy = DinoEquationFormula::DF_Player::BaseEnergy(level);
}

// nowExp / maxExp x 100 in 64-bit floats, narrowed to 32 bits.
float RawExpPercent() {
  const auto& player = StaticStatus_Player::NowPlayer;
  return static_cast<float>(static_cast<double>(player.nowExp) / player.maxExp * 100.0);
}

} // namespace

void Utility_Player::CheckExpLevelUp() {
  auto& player = StaticStatus_Player::NowPlayer;
  fw::StoreTransaction levelsGained;  // level and experience move together
  isLevelUp = false;
  // nowExp is read from the store on every test, so each subtraction is narrowed to 32 bits as it is saved.
  while (player.nowExp >= player.maxExp) {
    if (player.nowLevel >= player.maxLevel) break;
    isLevelUp = true;
    player.nowLevel = player.nowLevel + 1;
    player.nowExp = player.nowExp - player.maxExp;  // the need of the level just completed; the surplus carries
    player.maxExp = DinoEquationFormula::DF_Player::MaxExp(player.nowLevel);
  }
  RefreshBaseFigures();
  // Written only when there is experience to drop, so a start at the top level rewrites nothing.
  if (player.nowLevel >= player.maxLevel && player.nowExp != 0.0) player.nowExp = 0.0;
}

void Utility_Player::CalculatePlayerAbility(std::string_view abilityName) {
  AbilityRule rule = FindAbility(abilityName);
  if (!rule.record) return;
  int32_t level = rule.record->level;
  rule.record->nowAbility = rule.ability(level);
  rule.record->nextAbility = rule.ability(PlusOne(level));
  rule.record->costUpgrade = rule.cost(level);
}

void Utility_Player::UpgradePlayerAbility(std::string_view abilityName) {
  costUpgrade = 0.0;
  AbilityRule rule = FindAbility(abilityName);
  if (!rule.record) return;
  fw::StoreTransaction upgrade;  // the level is never saved without its price
  rule.record->level = PlusOne(rule.record->level);
  // The price computed for the old level: the caller refreshes the record afterwards.
  StaticStatus_Game::nowGold = StaticStatus_Game::nowGold - rule.record->costUpgrade;
  costUpgrade = rule.record->costUpgrade;
}

float Utility_Player::CalculateExpPercent() {
  // Two decimals as the original's library rounding does it: scale by 100, round half to even, scale back.
  // Values too large for the scaling to matter stand as they are.
  double p = RawExpPercent();
  if (!(std::fabs(p) < 1e16)) return static_cast<float>(p);
  return static_cast<float>(std::nearbyint(p * 100.0) / 100.0);
}

int32_t Utility_Player::CalculateGemRequired() {
  // Before the Home screen has set maxExp the percentage is infinite or not a number; converting that to an
  // integer would be undefined, so the figure is bounded (it has no effect on play: the gem balance is 0).
  double whole = std::floor(RawExpPercent());
  if (std::isnan(whole)) whole = 0.0;
  whole = std::clamp(whole, -1.0e9, 1.0e9);
  return 100 - static_cast<int32_t>(whole);
}

void Utility_Player::LevelUpBuyGem() {
  auto& player = StaticStatus_Player::NowPlayer;
  fw::StoreTransaction levelBought;
  StaticStatus_Game::nowGem = StaticStatus_Game::nowGem - CalculateGemRequired();  // stores 0: gems are pinned
  player.nowLevel = PlusOne(player.nowLevel);
  player.nowExp = 0.0;
  player.maxExp = DinoEquationFormula::DF_Player::MaxExp(player.nowLevel);
  RefreshBaseFigures();
}

void Utility_Player::ResetPlainFields() {
  costUpgrade = 0.0;
  isLevelUp = false;
}
