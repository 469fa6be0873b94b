// An opponent's sounds and visual effects: hit sparks, the skill hit's explosion, floating damage numbers,
// the reward pop-up and the death.
//
// Every reference is set in the template; an absent one is skipped. Effect templates are hidden objects: each
// effect shows a copy and removes it after its lifetime (game seconds).
//
//   NormalDamageEffect()   a copy of normal_effect at effectPos, for 1 s; no sound.
//   SkillDamageEffect()    explosionBase_sound and explosion_sound at the opponent (volume `explosionVolume`:
//                          0.5 for an enemy); skill_effect 0.7 above effectSkillPos for 1 s and
//                          skill_effect_2 there for 2 s.
//   ShowRewardEffect(type, num, exp)  type "Gem" shows gem_pic in the pop-up's image; text child 0 becomes
//                          "+" num, text child 1 "+EXP " exp; the pop-up is shown; reward_sound plays.
//   ShowDamageTextEffect(dmg)  a copy of damage_text beside it (same parent, local place), showing dmg, for 2 s.
//   DieEffect()            dieBlood_sound, then one of die_sound at random; a copy of die_effect at effectPos
//                          for 2 s.
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

class DinoPlay_EnemyController_Effect : public fw::Behaviour<DinoPlay_EnemyController_Effect> {
public:
  fw::ObjectRef effectPos;       // anchor of the normal hit's and the death's effects
  fw::ObjectRef effectSkillPos;  // anchor of the skill hit's effects
  std::string gem_pic;           // sprite of the pop-up when the reward is gems
  fw::ObjectRef normal_effect, skill_effect, skill_effect_2, die_effect; // effect templates
  fw::ObjectRef damage_text;     // hidden text widget under the opponent's label, copied per hit
  fw::ObjectRef rewardEffect;    // the reward pop-up: an image with text children 0 (amount) and 1 (EXP)
  fw::ClipId explosionBase_sound = 0, explosion_sound = 0, dieBlood_sound = 0, reward_sound = 0;
  std::vector<fw::ClipId> die_sound;
  float explosionVolume = 0.5f;

  static constexpr float kHitEffectLifetime = 1.0f;
  static constexpr float kLongEffectLifetime = 2.0f;
  static constexpr float kSkillEffectRise = 0.7f;

  void NormalDamageEffect();
  void SkillDamageEffect();
  void ShowRewardEffect(const std::string& type, const std::string& num, const std::string& exp);
  void ShowDamageTextEffect(const std::string& dmg);
  void DieEffect();

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_EnemyController_Effect>& t);

protected:
  // A copy of `effect` at `anchor` (raised by `rise`), removed after `lifetime`.
  void Spawn(const fw::ObjectRef& effect, const fw::ObjectRef& anchor, float rise, float lifetime);
};
