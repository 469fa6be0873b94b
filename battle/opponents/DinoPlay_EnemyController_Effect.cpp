/*
 * Plays an opponent's sounds and shows its hit, reward and death visuals. Hit and death effects go
 * through Spawn, which copies a hidden template, shows the copy and schedules its removal, so
 * several can overlap. The damage number is copied in a similar way but stays under its template's
 * parent. The reward pop-up is the exception: the object itself is filled in and shown, and its
 * removal is left to the caller.
 */
#include "battle/opponents/DinoPlay_EnemyController_Effect.h"

#include "battle/player/DinoPlay_Sound.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void DinoPlay_EnemyController_Effect::DeclareMessages(fw::MessageTableBuilder<DinoPlay_EnemyController_Effect>& t) {
  t.Add("NormalDamageEffect", &DinoPlay_EnemyController_Effect::NormalDamageEffect);
  t.Add("SkillDamageEffect", &DinoPlay_EnemyController_Effect::SkillDamageEffect);
  t.Add("DieEffect", &DinoPlay_EnemyController_Effect::DieEffect);
}

// An absent template ends the call, while an absent anchor only falls back to the opponent's own
// position and rotation. The rise is added along the world's vertical axis, so an anchor at height
// 1 with rise 0.7 puts the copy at 1.7.
void DinoPlay_EnemyController_Effect::Spawn(const fw::ObjectRef& effect, const fw::ObjectRef& anchor, float rise,
                                            float lifetime) {
  const fw::GameObject* original = effect.get();
  if (!original) return;
  const fw::GameObject* at = anchor.get();
  const fw::Transform& place = at ? at->transform() : transform();
  fw::Engine& engine = gameObject().engine();
  fw::GameObject& copy =
      engine.Instantiate(*original, place.position() + glm::vec3(0.0f, rise, 0.0f), place.rotation());
  // The template is kept hidden, so its copy has to be switched on explicitly.
  copy.SetActive(true);
  engine.Destroy(copy, lifetime);
}

void DinoPlay_EnemyController_Effect::NormalDamageEffect() {
  Spawn(normal_effect, effectPos, 0.0f, kHitEffectLifetime);
}

void DinoPlay_EnemyController_Effect::SkillDamageEffect() {
  const glm::vec3 here = transform().position();
  DinoPlay_Sound::PlayAt(explosionBase_sound, here, explosionVolume);
  DinoPlay_Sound::PlayAt(explosion_sound, here, explosionVolume);
  Spawn(skill_effect, effectSkillPos, kSkillEffectRise, kHitEffectLifetime);
  Spawn(skill_effect_2, effectSkillPos, kSkillEffectRise, kLongEffectLifetime);
}

// Only "Gem" changes the picture; another type, such as "Gold", leaves the sprite already set.
// Texts and picture are filled in before the pop-up is activated, so it never appears with old
// contents.
void DinoPlay_EnemyController_Effect::ShowRewardEffect(const std::string& type, const std::string& num,
                                                       const std::string& exp) {
  fw::GameObject* popUp = rewardEffect.get();
  if (!popUp) return;
  if (type == "Gem" && !gem_pic.empty())
    if (auto* image = popUp->GetComponentInChildren<fw::Image>(true)) image->sprite = gem_pic;
  if (fw::GameObject* amount = popUp->child(0))
    if (auto* text = amount->GetComponent<fw::Text>()) text->text = "+" + num;
  if (fw::GameObject* experience = popUp->child(1))
    if (auto* text = experience->GetComponent<fw::Text>()) text->text = "+EXP " + exp;
  popUp->SetActive(true);
  DinoPlay_Sound::PlayAt(reward_sound, transform().position(), 1.0f);
}

void DinoPlay_EnemyController_Effect::ShowDamageTextEffect(const std::string& dmg) {
  const fw::GameObject* original = damage_text.get();
  if (!original) return;
  fw::Engine& engine = gameObject().engine();
  fw::GameObject& copy = engine.Instantiate(*original, original->parent());
  // The local place is copied from the template after parenting, so the number appears where the
  // label's layout expects it, even while the opponent moves.
  copy.transform().SetLocalPosition(original->transform().localPosition());
  copy.transform().SetLocalRotation(original->transform().localRotation());
  if (auto* text = copy.GetComponent<fw::Text>()) text->text = dmg;
  copy.SetActive(true);
  engine.Destroy(copy, kLongEffectLifetime);
}

void DinoPlay_EnemyController_Effect::DieEffect() {
  const glm::vec3 here = transform().position();
  DinoPlay_Sound::PlayAt(dieBlood_sound, here, 1.0f);
  // An empty list must be skipped, since there would be no valid index to draw. With three sounds
  // the draw gives 0, 1 or 2.
  if (!die_sound.empty()) {
    const int i = fw::Random::Range(0, static_cast<int32_t>(die_sound.size()));
    DinoPlay_Sound::PlayAt(die_sound[static_cast<size_t>(i)], here, 1.0f);
  }
  Spawn(die_effect, effectPos, 0.0f, kLongEffectLifetime);
}
