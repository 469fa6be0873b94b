// An ordinary opponent's numbers (see DinoPlay_OpponentStatusController for the label, the hits and the end
// of the battle).
//
// LoadData rolls the level against the player's level P and the mission's band m..M: one draw in five gives
// min(P, M); otherwise uniform in max(m, P − 3)..min(P + 3, M); then clamped into m..M. HP, attack, gold and
// EXP follow from DinoEquationFormula::DF_Enemy; gems stay 0.
//
// Hits: a normal hit deals the player's resultAttack (999999999 while the power boost runs); a skill hit deals
// 3 × resultAttack one time in five, else 2 × (the boost does not apply to skill hits on enemies).
//
// The label is coloured by the level against the player's current level: lower light green, equal white,
// higher red.
//
// Death, in this order: gold, gems (0) and EXP added to the store; KillEnemy on the player's status; the
// mini-map marker removed; EnenmyDie on the spawner; the controller's die animation; the death effect; one
// kill for the rate prompt; the reward pop-up ("+" gold, "+EXP " experience); the label hidden; the first
// child freed and removed 1.5 s later, then the next first child freed and removed 3 s later; the enemy
// removed at the end of the frame.
//
// Named operations: "SetHPBar", "SendDMGtoPlayer", "CheckHPDie".
#pragma once

#include "battle/opponents/DinoPlay_EnemyController_Effect.h"
#include "battle/opponents/DinoPlay_OpponentStatusController.h"

class DinoPlay_EnemyController;

class DinoPlay_EnemyStatusController
    : public fw::Behaviour<DinoPlay_EnemyStatusController, DinoPlay_OpponentStatusController> {
public:
  fw::Ref<DinoPlay_EnemyController> enemyController;
  fw::Ref<DinoPlay_EnemyController_Effect> enemyControllerEffect;

  static constexpr double kPowerfulDamage = 999999999.0;
  static constexpr glm::vec4 kLowerColour{72.0f / 255.0f, 1.0f, 0.0f, 1.0f};
  static constexpr glm::vec4 kEqualColour{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr glm::vec4 kHigherColour{238.0f / 255.0f, 0.0f, 0.0f, 1.0f};

  void LoadData() override;
  void SetHPBar() override;

  // The level roll: player level `player`, band `minLevel`..`maxLevel`.
  static int32_t RollLevel(int32_t player, int32_t minLevel, int32_t maxLevel);

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_EnemyStatusController>& t) { DeclareStatusMessages(t); }

protected:
  DinoPlay_EnemyController_Effect* EffectComponent() const override { return enemyControllerEffect.get(); }
  double NormalHitDamage() const override;
  double SkillHitDamage() const override;
  void Die() override;
};
