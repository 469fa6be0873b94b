/*
 * Turns animation clip events into sounds at the model's position and, for the attack event, into
 * the hit itself, so damage is timed by the clip and not by the button press.
 */
#include "battle/player/DinoPlay_CharacterFootStep.h"

#include "battle/player/DinoPlay_Sound.h"
#include "battle/player/StaticDinoPlay_CharacterAttackController.h"
#include "battle/player/StaticDinoPlay_CharacterStatusController.h"
#include "platform/core/GameObject.h"
#include "state/StaticStatus_Player.h"

void DinoPlay_CharacterFootStep::DeclareMessages(fw::MessageTableBuilder<DinoPlay_CharacterFootStep>& t) {
  using F = DinoPlay_CharacterFootStep;
  t.Add("PlayFootStep", &F::PlayFootStep);
  t.Add("PlayWingFlap", &F::PlayWingFlap);
  t.Add("PlayAttackSound", &F::PlayAttackSound);
  t.Add("PlaySoundStageClear", &F::PlaySoundStageClear);
}

void DinoPlay_CharacterFootStep::PlayFootStep() { DinoPlay_Sound::PlayAt(footStep_sound, transform().position(), 0.3f); }

void DinoPlay_CharacterFootStep::PlayWingFlap() { DinoPlay_Sound::PlayAt(flapWing_sound, transform().position(), 0.3f); }

void DinoPlay_CharacterFootStep::PlayAttackSound() {
  // The hit volume is made before the charge because UseSkillAttack can clear isUsingSkill: with
  // 20 energy the cost of 15 leaves 5, which switches the skill off. In this order the last paid
  // hit is still created with the flag set.
  StaticDinoPlay_CharacterAttackController::Attack();
  if (StaticStatus_Player::NowPlayer.isUsingSkill) StaticDinoPlay_CharacterStatusController::UseSkillAttack();
  DinoPlay_Sound::PlayAt(attack_sound, transform().position(), 0.5f);
}

void DinoPlay_CharacterFootStep::PlaySoundStageClear() {
  // Starting from 3, the first three calls growl and later ones return silently.
  if (countStageClear <= 0) return;
  DinoPlay_Sound::PlayAt(growl_sound, transform().position(), 0.5f);
  --countStageClear;
}
