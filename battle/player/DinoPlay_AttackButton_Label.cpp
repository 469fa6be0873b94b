/*
 * Limits how often the player can attack: AttackButton loads the timer and FixedUpdate runs it
 * down, with nowCooldownTime as their only link.
 */
#include "battle/player/DinoPlay_AttackButton_Label.h"

#include "battle/player/StaticDinoPlay_CharacterStatusController.h"
#include "platform/core/Time.h"

void DinoPlay_AttackButton_Label::AttackButton() {
  if (nowCooldownTime > 0.0f) return;
  StaticDinoPlay_CharacterStatusController::AttackButton();
  nowCooldownTime = maxCooldownTime;
}

void DinoPlay_AttackButton_Label::FixedUpdate() {
  if (nowCooldownTime <= 0.0f) return;
  nowCooldownTime -= fw::Time::fixedDeltaTime();
  // With 0.6 s of 1.2 s left the fill is 0.5. The test avoids dividing by a maximum of zero.
  if (fw::Image* fill = cooldown.get())
    fill->SetFillAmount(maxCooldownTime > 0.0f ? nowCooldownTime / maxCooldownTime : 0.0f);
}
