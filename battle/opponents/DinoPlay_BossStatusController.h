// A boss's numbers (see DinoPlay_OpponentStatusController for the label, the hits and the end of the battle).
//
// LoadData, with M the mission's top level: level M; maxHP = DF_Enemy.HP(M) × 1.5 (× 2 in a boss-only
// mission); attack DF_Enemy.Attack(M) × 1.3 (single precision, widened); twice the gold and EXP of an enemy
// of level M; gems 0 until death. The label keeps the template's colours.
//
// Hits: a normal hit deals resultAttack, a skill hit 3 × resultAttack one time in five, else 2 ×; both deal
// 9999999999 while the power boost runs.
//
// Death (a first clear: the mission was not cleared before this battle and this is the only boss alive):
//   1. first clear: 40 gems (80 in a boss-only mission; the gem balance stays pinned at 0), EXP, and the
//      mission marked cleared (Utility_Mission::SetClearMission); otherwise gold and EXP;
//   2. the pop-up: gems "+40" with the gem picture, or "+" gold; "+EXP " experience;
//   3. the last boss: KillBossStageClear (the stage clear); otherwise BossDie on the spawner, then KillEnemy;
//   4. the mini-map marker removed; 5. the die animation and effect; 6. the label hidden;
//   7. the first child freed, its child 2 moved to the "Boss" layer, removed 1.5 s later;
//   8. the next first child freed, the children of its first child moved to the "Boss" layer, removed 3 s
//      later; 9. the boss removed. A boss does not count toward the rate prompt.
//
// Named operations: "SetHPBar", "SendDMGtoPlayer", "CheckHPDie".
#pragma once

#include "battle/opponents/DinoPlay_EnemyController_Effect.h"
#include "battle/opponents/DinoPlay_OpponentStatusController.h"

class DinoPlay_BossController;

class DinoPlay_BossStatusController
    : public fw::Behaviour<DinoPlay_BossStatusController, DinoPlay_OpponentStatusController> {
public:
  fw::Ref<DinoPlay_BossController> bossController;
  fw::Ref<DinoPlay_EnemyController_Effect> bossControllerEffect;

  static constexpr double kPowerfulDamage = 9999999999.0;
  static constexpr double kAttackFactor = static_cast<double>(1.3f); // 1.2999999523162842
  static constexpr double kFirstClearGems = 40.0;
  static constexpr double kFirstClearGemsBossOnly = 80.0;

  void LoadData() override;

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_BossStatusController>& t) { DeclareStatusMessages(t); }

protected:
  DinoPlay_EnemyController_Effect* EffectComponent() const override { return bossControllerEffect.get(); }
  double NormalHitDamage() const override;
  double SkillHitDamage() const override;
  void Die() override;
};
