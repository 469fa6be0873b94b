// The sounds and visual effects of the player's dinosaur: the floating damage number, the level-up text and
// ring, the healing glow, the low-HP blood overlay (with the battle camera's circling) and the death.
//
// Sits on the player's root. Every object and clip is set in the scene; an absent one is skipped. The
// templates of the copies (Damage_text, LevelUp_text, LevelUpEffect) are hidden scene objects: each effect
// shows a copy under the same parent and removes it 2 s (game time) later.
//
// Named operations: all of the operations below ("ShowDamageEffect" takes the text to show).
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

#include <string>

class DinoPlay_CharacterController_Effect : public fw::Behaviour<DinoPlay_CharacterController_Effect> {
public:
  fw::ObjectRef DieBloodEffect;  // template of the death's blood burst, made at the body
  fw::ObjectRef BloodEffect;     // the low-HP overlay, shown and hidden
  fw::ObjectRef HealEffect;      // the healing glow, shown and hidden
  fw::ObjectRef LevelUpEffect;   // template of the level-up ring
  fw::ObjectRef LevelUp_text;    // template of the level-up text
  fw::ObjectRef Damage_text;     // template of the floating damage number (a Text or WorldLabel, "SetText")
  fw::ClipId dieBlood_sound = 0;
  fw::ClipId evole_sound = 0;
  fw::ClipId growl_sound = 0;
  fw::ClipId hit_sound = 0;

  static constexpr float kEffectLifetime = 2.0f; // seconds a copied text or effect stays

  // hit_sound (0.7) here; a copy of Damage_text with the text `dmg`.
  void ShowDamageEffect(std::string dmg);
  // evole_sound (0.7); copies of LevelUp_text (same local position) and LevelUpEffect (same local scale).
  void LevelUpWithTextEffect();
  void StartHealEffect(); // shows HealEffect
  void StopHealEffect();  // hides HealEffect
  // Shows BloodEffect and starts the battle camera's circling.
  void StartBloodEffect();
  // Hides BloodEffect and stops the circling.
  void StopBloodEffect();
  // dieBlood_sound (full volume) at the body; the kill shake; a copy of DieBloodEffect at the body.
  void DieEffect();
  // The growl shake, then growl_sound (0.9).
  void PlayGrowlSoundEffect();
  // The kill shake only.
  void PlayKillSoundEffect();

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_CharacterController_Effect>& t);
};
