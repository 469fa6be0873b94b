/*
 * Turns gameplay events into sound, camera motion and visible objects. Sounds are played at this
 * object's own position through DinoPlay_Sound, while shakes and circling go through
 * StaticDinoPlay_CameraEffect. Lasting visuals are single scene objects switched on and off by
 * paired Start and Stop calls. One-shot visuals are fresh copies of a template, activated and
 * scheduled for removal at once, so the component keeps no record of what is showing and effects
 * in quick succession overlap.
 */
#include "battle/player/DinoPlay_CharacterController_Effect.h"

#include "battle/player/DinoPlay_Sound.h"
#include "battle/player/StaticDinoPlay_CameraEffect.h"
#include "platform/core/Engine.h"

void DinoPlay_CharacterController_Effect::DeclareMessages(
    fw::MessageTableBuilder<DinoPlay_CharacterController_Effect>& t) {
  using E = DinoPlay_CharacterController_Effect;
  t.Add("ShowDamageEffect", &E::ShowDamageEffect);
  t.Add("LevelUpWithTextEffect", &E::LevelUpWithTextEffect);
  t.Add("StartHealEffect", &E::StartHealEffect);
  t.Add("StopHealEffect", &E::StopHealEffect);
  t.Add("StartBloodEffect", &E::StartBloodEffect);
  t.Add("StopBloodEffect", &E::StopBloodEffect);
  t.Add("DieEffect", &E::DieEffect);
  t.Add("PlayGrowlSoundEffect", &E::PlayGrowlSoundEffect);
  t.Add("PlayKillSoundEffect", &E::PlayKillSoundEffect);
}

namespace {

void SetShown(const fw::ObjectRef& object, bool shown) {
  if (fw::GameObject* o = object.get()) o->SetActive(shown);
}

// A shown copy of a hidden template object under the template's own parent, keeping its local pose, removed
// after the effect's lifetime. Returns nullptr when the template is absent.
fw::GameObject* ShowCopyBesideTemplate(const fw::ObjectRef& templateObject) {
  fw::GameObject* original = templateObject.get();
  if (!original) return nullptr;
  fw::Engine& engine = original->engine();
  // The template is hidden, so the copy starts hidden too and shows nothing until it is activated.
  // Being a sibling of the template, it follows the same parent.
  fw::GameObject& copy = engine.Instantiate(*original, original->parent());
  copy.SetActive(true);
  // Removal is scheduled per copy, so a second copy made a second later still gets its full
  // lifetime.
  engine.Destroy(copy, DinoPlay_CharacterController_Effect::kEffectLifetime);
  return &copy;
}

} // namespace

void DinoPlay_CharacterController_Effect::ShowDamageEffect(std::string dmg) {
  DinoPlay_Sound::PlayAt(hit_sound, transform().position(), 0.7f);
  // This check comes after the sound, so a hit is heard even where no number can be shown.
  fw::GameObject* original = Damage_text.get();
  if (!original) return;
  fw::Engine& engine = original->engine();
  // Made here rather than through ShowCopyBesideTemplate, because that helper activates the copy
  // before it returns, too early for the text to be set first.
  fw::GameObject& copy = engine.Instantiate(*original, original->parent());
  // The text is set while the copy is still hidden (messages would not reach it yet), so its first shown
  // frame already reads the new number.
  for (const auto& component : copy.components())
    if (!component->IsRemoved()) fw::Engine::CallOperation(*component, "SetText", dmg);
  copy.SetActive(true);
  engine.Destroy(copy, kEffectLifetime);
}

void DinoPlay_CharacterController_Effect::LevelUpWithTextEffect() {
  DinoPlay_Sound::PlayAt(evole_sound, transform().position(), 0.7f);
  ShowCopyBesideTemplate(LevelUp_text);
  ShowCopyBesideTemplate(LevelUpEffect);
}

void DinoPlay_CharacterController_Effect::StartHealEffect() { SetShown(HealEffect, true); }

void DinoPlay_CharacterController_Effect::StopHealEffect() { SetShown(HealEffect, false); }

void DinoPlay_CharacterController_Effect::StartBloodEffect() {
  SetShown(BloodEffect, true);
  // The status controller calls this on every hit that leaves HP under its threshold, so the
  // request to circle can arrive again without a stop in between.
  StaticDinoPlay_CameraEffect::StartMoveCameraCircle();
}

void DinoPlay_CharacterController_Effect::StopBloodEffect() {
  // During healing this runs on each fixed step once HP is back over the threshold, not just on
  // the step that crosses it.
  SetShown(BloodEffect, false);
  StaticDinoPlay_CameraEffect::StoptMoveCameraCircle();
}

void DinoPlay_CharacterController_Effect::DieEffect() {
  const glm::vec3 position = transform().position();
  DinoPlay_Sound::PlayAt(dieBlood_sound, position, 1.0f);
  StaticDinoPlay_CameraEffect::KillEnemyShake();
  if (fw::GameObject* original = DieBloodEffect.get()) {
    fw::Engine& engine = original->engine();
    // No parent is passed here, unlike for the other copies. The status controller hides the
    // player object 0.3 s after the death, and a burst attached to it would vanish then instead of
    // lasting its 2 s.
    fw::GameObject& copy = engine.Instantiate(*original, position, transform().rotation());
    copy.SetActive(true);
    engine.Destroy(copy, kEffectLifetime);
  }
}

void DinoPlay_CharacterController_Effect::PlayGrowlSoundEffect() {
  StaticDinoPlay_CameraEffect::GrowlShake();
  DinoPlay_Sound::PlayAt(growl_sound, transform().position(), 0.9f);
}

void DinoPlay_CharacterController_Effect::PlayKillSoundEffect() { StaticDinoPlay_CameraEffect::KillEnemyShake(); }
