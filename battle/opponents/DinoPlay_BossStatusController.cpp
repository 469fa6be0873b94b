/*
 * Gives a boss its numbers and settles its death. LoadData sets the stats from the current
 * mission, the two damage methods answer how much one hit takes, and Die pays the reward, reports
 * to the stage or the spawner and takes the object apart. NowMission is shared with other code, so
 * Die reads what it needs from it before making calls that may change it.
 */
#include "battle/opponents/DinoPlay_BossStatusController.h"

#include "battle/opponents/DinoPlay_BossController.h"
#include "battle/opponents/DinoPlay_EnemyController_Effect.h"
#include "battle/opponents/DinoPlay_Layer.h"
#include "battle/player/StaticDinoPlay_CharacterStatusController.h"
#include "battle/player/StaticDinoPlay_SpawnEnemyAndBossController.h"
#include "channel/Powerful.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/StoreTransaction.h"
#include "state/ChangeNumberToUnit.h"
#include "state/DinoEquationFormula.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResultPlayerAbility.h"
#include "state/Utility_Mission.h"

void DinoPlay_BossStatusController::LoadData() {
  const int32_t top = StaticStatus_Mission::NowMission.maxLevel;
  using F = DinoEquationFormula::DF_Enemy;
  level = top;
  // If the formula gives 1000, the boss gets 1500, or 2000 in a boss-only mission.
  maxHP = F::HP(top) * (DinoPlay_BossController::IsBossOnlyMission() ? 2.0 : 1.5);
  HP = maxHP;
  attackDmg = F::Attack(top) * kAttackFactor;
  rewardGold = 2.0 * F::Gold(top);
  rewardExp = 2.0 * F::EXP(top);
  rewardGem = 0.0;
}

double DinoPlay_BossStatusController::NormalHitDamage() const {
  return Powerful::isPowerful() ? kPowerfulDamage : StaticStatus_ResultPlayerAbility::resultAttack;
}

double DinoPlay_BossStatusController::SkillHitDamage() const {
  double dmg = 0.0;
  if (Powerful::isPowerful()) {
    dmg = kPowerfulDamage;
  } else {
    const double attack = StaticStatus_ResultPlayerAbility::resultAttack;
    // The draw is 0 to 9, and 0 or 1 triples: an attack of 50 deals 150, otherwise 100. Each call
    // draws anew, so call it once per hit.
    dmg = fw::Random::Range(0, 10) < 2 ? 3.0 * attack : 2.0 * attack;
  }
  return dmg;
}

namespace {
// Changes this object's layer only, not its children's. Null is skipped, so a child lookup can be
// passed straight in.
void MoveToBossLayer(fw::GameObject* o) {
  if (o) o->layer = DinoPlay_Layer::Boss;
}
} // namespace

void DinoPlay_BossStatusController::Die() {
  auto& mission = StaticStatus_Mission::NowMission;
  // The count still includes this boss, so 1 means no other is left. Both flags are fixed here
  // because SetClearMission and BossDie come later.
  const bool lastBoss = mission.nowBossNumber == 1;
  const bool firstClear = !mission.isCleared && lastBoss;
  DinoPlay_EnemyController_Effect* effect = bossControllerEffect.get();
  {
    // The reward, the mission cleared and the levels they make are saved together.
    fw::StoreTransaction reward;
    if (firstClear) {
      // LoadData left the gems at 0; the amount is stored in the field because the pop-up below
      // reads it.
      rewardGem = DinoPlay_BossController::IsBossOnlyMission() ? kFirstClearGemsBossOnly : kFirstClearGems;
      StaticStatus_Game::nowGem += rewardGem;
      StaticStatus_Player::NowPlayer.nowExp += rewardExp;
      Utility_Mission::SetClearMission();
    } else {
      StaticStatus_Game::nowGold += rewardGold;
      StaticStatus_Player::NowPlayer.nowExp += rewardExp;
    }
    if (effect) {
      if (firstClear)
        effect->ShowRewardEffect("Gem", ChangeNumberToUnit::ChangeToUnit(rewardGem),
                                 ChangeNumberToUnit::ChangeToUnit(rewardExp));
      else
        effect->ShowRewardEffect("Gold", ChangeNumberToUnit::ChangeToUnit(rewardGold),
                                 ChangeNumberToUnit::ChangeToUnit(rewardExp));
    }
    if (lastBoss) {
      StaticDinoPlay_CharacterStatusController::KillBossStageClear();
    } else {
      StaticDinoPlay_SpawnEnemyAndBossController::BossDie();
      StaticDinoPlay_CharacterStatusController::KillEnemy();
    }
  }
  RemoveMiniMapMarker();
  bossController.Call(&DinoPlay_BossController::SetDieAnimation);
  if (effect) effect->DieEffect();
  HideLabel();
  fw::Engine& engine = gameObject().engine();
  // Detached so that it outlives the boss, which is destroyed at the end.
  if (fw::GameObject* first = gameObject().child(0)) {
    first->SetParent(nullptr, true);
    MoveToBossLayer(first->child(2));
    engine.Destroy(*first, kRewardPopUpLifetime);
  }
  // With the first child detached, child(0) is now the former second one: of A and B, A went above
  // and B goes here.
  if (fw::GameObject* next = gameObject().child(0)) {
    next->SetParent(nullptr, true);
    if (fw::GameObject* parts = next->child(0))
      for (fw::GameObject* part : parts->children()) MoveToBossLayer(part);
    engine.Destroy(*next, kBodyLifetime);
  }
  engine.Destroy(gameObject());
}
