// A practice target: no HP and no behaviour, it only shows a hit. A "NormalBullet" volume entering its
// trigger shows a copy of `normal_effect`, a "SkillBullet" one a copy of `skill_effect`, at the target's own
// position and rotation for 1 s. Lets a battle without opponents show the player's hits landing.
//
// Named operations: "NormalDamage", "SkillDamage".
#pragma once

#include "platform/core/Component.h"

class DinoPlay_EnemyController_Test : public fw::Behaviour<DinoPlay_EnemyController_Test> {
public:
  fw::ObjectRef normal_effect; // template of the normal hit's effect
  fw::ObjectRef skill_effect;  // template of the skill hit's effect

  static constexpr float kEffectLifetime = 1.0f; // game seconds

  void OnTriggerEnter(fw::GameObject& other) override;
  void NormalDamage();
  void SkillDamage();

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_EnemyController_Test>& t);

private:
  void ShowEffect(const fw::ObjectRef& effect);
};
