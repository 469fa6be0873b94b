// The operations the player character's animation clips call at marked frames: footsteps, wing beats, the
// attack's hit and the victory growl.
//
// Sits on the model's first child (the object with the Animator), where the clip events arrive. The hit is
// dealt here: the attack clip's event creates the hit volume (through StaticDinoPlay_CharacterAttackController)
// and, while the skill is on, charges its energy (StaticDinoPlay_CharacterStatusController::UseSkillAttack).
// Neither footsteps nor attacks shake the battle camera. Each copy of a model growls at most three times in
// its victory clip (`countStageClear`).
//
// Named operations: "PlayFootStep", "PlayWingFlap", "PlayAttackSound", "PlaySoundStageClear".
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

class DinoPlay_CharacterFootStep : public fw::Behaviour<DinoPlay_CharacterFootStep> {
public:
  fw::ClipId flapWing_sound = 0;
  fw::ClipId footStep_sound = 0;
  fw::ClipId attack_sound = 0;
  fw::ClipId growl_sound = 0;
  int countStageClear = 3;

  void PlayFootStep();        // footStep_sound at volume 0.3, here
  void PlayWingFlap();        // flapWing_sound at volume 0.3
  void PlayAttackSound();     // the hit volume, the skill's cost while the skill is on, attack_sound at 0.5
  void PlaySoundStageClear(); // growl_sound at 0.5 while countStageClear > 0, counting down

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_CharacterFootStep>& t);
};
