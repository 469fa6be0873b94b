#include "battle/opponents/DinoPlay_EnemyStatusController.h"

#include "battle/opponents/DinoPlay_EnemyController.h"
#include "battle/opponents/DinoPlay_EnemyController_Effect.h"
#include "battle/player/StaticDinoPlay_ButtonController.h"
#include "battle/player/StaticDinoPlay_CharacterStatusController.h"
#include "battle/player/StaticDinoPlay_SpawnEnemyAndBossController.h"
#include "channel/Powerful.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/store/StoreTransaction.h"
#include "state/ChangeNumberToUnit.h"
#include "state/DinoEquationFormula.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResultPlayerAbility.h"

#include <algorithm>

int32_t DinoPlay_EnemyStatusController::RollLevel(int32_t player, int32_t minLevel, int32_t maxLevel) {
  // The window around the player in 64 bits, so no level near the ends of the integer range overflows it;
  // both ends lie between the band's ends or the player's level, so they fit back into 32 bits.
  const int32_t lo = static_cast<int32_t>(std::max<int64_t>(minLevel, int64_t{player} - 3));
  const int32_t hi = static_cast<int32_t>(std::min<int64_t>(int64_t{player} + 3, maxLevel));
  int32_t level = 0;
  if (fw::Random::Range(0, 10) < 2) {
    level = std::min(player, maxLevel);
  } else if (lo <= hi) {
    level = fw::Random::Range(lo, hi + 1);
  } else {
    // The window is empty (the player is more than three levels outside the band): the draw lies between its
    // two ends, which the clamp below turns into the nearer end of the band.
    level = fw::Random::Range(hi, lo + 1);
  }
  if (level < minLevel) level = minLevel;
  if (level > maxLevel) level = maxLevel;
  return level;
}

void DinoPlay_EnemyStatusController::LoadData() {
  const auto& mission = StaticStatus_Mission::NowMission;
  level = RollLevel(StaticStatus_Player::NowPlayer.nowLevel, mission.minLevel, mission.maxLevel);
  using F = DinoEquationFormula::DF_Enemy;
  HP = maxHP = F::HP(level);
  attackDmg = F::Attack(level);
  rewardGold = F::Gold(level);
  rewardExp = F::EXP(level);
}

void DinoPlay_EnemyStatusController::SetHPBar() {
  DinoPlay_OpponentStatusController::SetHPBar();
  const int32_t playerLevel = StaticStatus_Player::NowPlayer.nowLevel;
  // The player's level is read afresh at each call, so the colour follows a level-up at the next
  // refresh of the bar.
  SetLabelColour(level < playerLevel ? kLowerColour : level == playerLevel ? kEqualColour : kHigherColour);
}

double DinoPlay_EnemyStatusController::NormalHitDamage() const {
  return Powerful::isPowerful() ? kPowerfulDamage : StaticStatus_ResultPlayerAbility::resultAttack;
}

double DinoPlay_EnemyStatusController::SkillHitDamage() const {
  const double attack = StaticStatus_ResultPlayerAbility::resultAttack;
  // Unlike NormalHitDamage, this ignores the power boost. The draw is 0..9, so with attack 50 a
  // hit deals 150 for 0 and 1, otherwise 100.
  return fw::Random::Range(0, 10) < 2 ? 3.0 * attack : 2.0 * attack;
}

void DinoPlay_EnemyStatusController::Die() {
  {
    fw::StoreTransaction reward;  // gold, experience and the levels they make are saved together
    StaticStatus_Game::nowGold += rewardGold;
    StaticStatus_Game::nowGem += rewardGem;
    StaticStatus_Player::NowPlayer.nowExp += rewardExp;
    StaticDinoPlay_CharacterStatusController::KillEnemy();
  }
  RemoveMiniMapMarker();
  StaticDinoPlay_SpawnEnemyAndBossController::EnenmyDie();
  enemyController.Call(&DinoPlay_EnemyController::SetDieAnimation);
  DinoPlay_EnemyController_Effect* effect = enemyControllerEffect.get();
  if (effect) effect->DieEffect();
  StaticDinoPlay_ButtonController::CheckRate();
  if (effect) {
    if (rewardGold > 0.0)
      effect->ShowRewardEffect("Gold", ChangeNumberToUnit::ChangeToUnit(rewardGold),
                               ChangeNumberToUnit::ChangeToUnit(rewardExp));
    else
      effect->ShowRewardEffect("Gem", ChangeNumberToUnit::ChangeToUnit(rewardGem),
                               ChangeNumberToUnit::ChangeToUnit(rewardExp));
  }
  HideLabel();
  fw::Engine& engine = gameObject().engine();
  // The pop-up and the falling body stay a moment where the enemy stood.
  if (fw::GameObject* first = gameObject().child(0)) {
    first->SetParent(nullptr, true);
    engine.Destroy(*first, kRewardPopUpLifetime);
  }
  if (fw::GameObject* next = gameObject().child(0)) {
    next->SetParent(nullptr, true);
    engine.Destroy(*next, kBodyLifetime);
  }
  engine.Destroy(gameObject());
}
