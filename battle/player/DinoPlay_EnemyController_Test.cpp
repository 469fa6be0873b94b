/*
 * A tagged volume entering the trigger becomes a brief copy of the matching template. The same two
 * reactions can be requested by message name, and both paths end in ShowEffect, which creates each
 * copy and schedules its removal.
 */
#include "battle/player/DinoPlay_EnemyController_Test.h"

#include "battle/player/DinoPlay_Tag.h"
#include "platform/core/Engine.h"

void DinoPlay_EnemyController_Test::DeclareMessages(fw::MessageTableBuilder<DinoPlay_EnemyController_Test>& t) {
  t.Add("NormalDamage", &DinoPlay_EnemyController_Test::NormalDamage);
  t.Add("SkillDamage", &DinoPlay_EnemyController_Test::SkillDamage);
}

void DinoPlay_EnemyController_Test::OnTriggerEnter(fw::GameObject& other) {
  if (other.tag == DinoPlay_Tag::NormalBullet) NormalDamage();
  else if (other.tag == DinoPlay_Tag::SkillBullet) SkillDamage();
}

void DinoPlay_EnemyController_Test::NormalDamage() { ShowEffect(normal_effect); }

void DinoPlay_EnemyController_Test::SkillDamage() { ShowEffect(skill_effect); }

void DinoPlay_EnemyController_Test::ShowEffect(const fw::ObjectRef& effect) {
  // A template that resolves to null ends the hit here, before anything is spawned.
  fw::GameObject* original = effect.get();
  if (!original) return;
  fw::Engine& engine = gameObject().engine();
  fw::GameObject& copy = engine.Instantiate(*original, transform().position(), transform().rotation());
  // Activated explicitly, so a template kept inactive in the scene still gives a visible effect.
  copy.SetActive(true);
  engine.Destroy(copy, kEffectLifetime);
}
