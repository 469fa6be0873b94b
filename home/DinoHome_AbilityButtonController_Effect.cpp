/*
 * Gives an ability row its feedback by copying scene templates and having the engine destroy each
 * copy after a fixed time. The three step effects share ButtonEffect for the particles, then add
 * their own text and sound. No copy is remembered, so quick repeated presses simply overlap.
 */
#include "home/DinoHome_AbilityButtonController_Effect.h"

#include "home/DinoHome_Sound.h"
#include "platform/core/Engine.h"

namespace {

constexpr float kParticleSeconds = 2.0f;
constexpr float kStageTextSeconds = 3.0f;

void SpawnAt(const fw::ObjectRef& effectTemplate, const fw::ObjectRef& anchor) {
  fw::GameObject* original = effectTemplate.get();
  fw::GameObject* at = anchor.get();
  // An unset template or anchor skips this one effect; ButtonEffect's other pair still spawns.
  if (!original || !at) return;
  fw::Engine& engine = original->engine();
  fw::GameObject& copy =
      engine.Instantiate(*original, at->transform().position(), original->transform().rotation());
  // The template may be hidden, so the copy is activated explicitly. Only the copy is scheduled
  // for removal, and the template stays ready for the next call.
  copy.SetActive(true);
  engine.Destroy(copy, kParticleSeconds);
}

} // namespace

void DinoHome_AbilityButtonController_Effect::DeclareMessages(
    fw::MessageTableBuilder<DinoHome_AbilityButtonController_Effect>& t) {
  // The strings are the keys senders use, so a method can be renamed freely but a changed string
  // breaks its senders.
  t.Add("UpgradeEffect", &DinoHome_AbilityButtonController_Effect::UpgradeEffect);
  t.Add("EvoleEffect", &DinoHome_AbilityButtonController_Effect::EvoleEffect);
  t.Add("UltimateEffect", &DinoHome_AbilityButtonController_Effect::UltimateEffect);
  t.Add("ButtonEffect", &DinoHome_AbilityButtonController_Effect::ButtonEffect);
  t.Add("CannotBuyEffect", &DinoHome_AbilityButtonController_Effect::CannotBuyEffect);
}

void DinoHome_AbilityButtonController_Effect::ButtonEffect() {
  SpawnAt(upgrade_effect, upgrade_pos);
  SpawnAt(pic_effect, pic_pos);
}

void DinoHome_AbilityButtonController_Effect::UpgradeEffect() {
  ButtonEffect();
  // The duration is a protected member, not a constant like the other two, so a derived class can
  // change it.
  SpawnFlyingText(upgradeEffect_text, upgradeTextSeconds_);
  PlaySound(upgrade_sound);
}

void DinoHome_AbilityButtonController_Effect::EvoleEffect() {
  ButtonEffect();
  SpawnFlyingText(evoleEffect_text, kStageTextSeconds);
  PlaySound(evole_sound);
}

void DinoHome_AbilityButtonController_Effect::UltimateEffect() {
  ButtonEffect();
  SpawnFlyingText(ultimatEffect_text, kStageTextSeconds);
  PlaySound(ultimate_sound);
}

void DinoHome_AbilityButtonController_Effect::CannotBuyEffect() { PlaySound(cannotClick_sound); }

void DinoHome_AbilityButtonController_Effect::SpawnFlyingText(const fw::ObjectRef& textTemplate, float seconds) {
  fw::GameObject* original = textTemplate.get();
  // A missing text template ends only this step; the calling effect still plays its sound.
  if (!original) return;
  fw::Engine& engine = original->engine();
  // Instantiate keeps the template's local place, rotation and scale under the same parent.
  fw::GameObject& copy = engine.Instantiate(*original, original->parent());
  copy.SetActive(true);
  engine.Destroy(copy, seconds);
}

void DinoHome_AbilityButtonController_Effect::PlaySound(fw::ClipId clip) {
  // An interface element has no meaningful place in the world: the sound is heard flat at the listener, and
  // not at all while sound effects are muted.
  DinoHome_Sound::PlayEffect(clip);
}
