// The battle screen's attack button and its cool-down.
//
// A press after the cool-down asks the dinosaur to attack (through the player's status) and restarts the
// cool-down, also when the dinosaur refuses because an action is in progress; a press during the cool-down
// is ignored. The fill of `cooldown` shows the part of the cool-down left (1 just after a press, 0 when
// ready), counted down in physics steps, so a paused game holds it.
//
// The widget is a fw::Button whose click runs AttackButton (the scene binds it). Named operation:
// "AttackButton".
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class DinoPlay_AttackButton_Label : public fw::Behaviour<DinoPlay_AttackButton_Label> {
public:
  fw::Ref<fw::Image> cooldown;   // radial or horizontal fill over the button
  float nowCooldownTime = 0.0f;  // seconds left
  float maxCooldownTime = 1.2f;  // seconds

  void AttackButton();
  void FixedUpdate() override;

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_AttackButton_Label>& t) {
    t.Add("AttackButton", &DinoPlay_AttackButton_Label::AttackButton);
  }
};
