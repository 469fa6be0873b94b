// The effects of an ability row: particles at two anchors, a flying text and a sound for each kind of step
// (an ordinary step, a stage step, the last step), and the refusal sound.
//
// Particle templates and flying-text templates are objects the scene sets: a template is copied, placed as
// described below, shown and removed after a fixed time (particles 2 s; texts 1.3 s for an ordinary step,
// 3 s for a stage or last step). The flying texts carry their own animation; this component only copies,
// shows and removes them. Sounds are clips of fw::GlobalAudio() (0 plays nothing), heard as interface
// sounds (DinoHome_Sound::PlayEffect).
//
// Named operations: "UpgradeEffect", "EvoleEffect", "UltimateEffect", "ButtonEffect", "CannotBuyEffect".
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

class DinoHome_AbilityButtonController_Effect : public fw::Behaviour<DinoHome_AbilityButtonController_Effect> {
public:
  // --- set in the scene -------------------------------------------------------------------------------
  fw::ObjectRef upgrade_effect, pic_effect; // particle templates
  fw::ObjectRef upgrade_pos, pic_pos;       // where their copies appear (world positions)
  fw::ObjectRef upgradeEffect_text, evoleEffect_text, ultimatEffect_text; // hidden flying-text templates
  fw::ClipId upgrade_sound = 0, evole_sound = 0, ultimate_sound = 0, cannotClick_sound = 0;

  // Copies of both particle templates at their anchors, with the templates' rotations, removed after 2 s.
  void ButtonEffect();
  // ButtonEffect, then the step's flying text and sound.
  void UpgradeEffect();
  void EvoleEffect();
  void UltimateEffect();
  // The refusal sound alone.
  void CannotBuyEffect();

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_AbilityButtonController_Effect>& t);

protected:
  // Seconds the flying text of an ordinary step stays (the level panel's effect keeps it longer).
  float upgradeTextSeconds_ = 1.3f;

  // A copy of `textTemplate` under the template's parent, at its place, shown, removed after `seconds`.
  void SpawnFlyingText(const fw::ObjectRef& textTemplate, float seconds);
  // An interface sound: heard at the listener, so distance never softens it; silent while effects are muted.
  static void PlaySound(fw::ClipId clip);
};
