// The battle's access point to the player's hit volumes (DinoPlay_CharacterAttackController).
//
// Reached from the attack clip's hit event and from the growl's delayed half. Forwards when the registered
// component is present; dropped otherwise.
#pragma once

#include "platform/core/Ref.h"

class DinoPlay_CharacterAttackController;

class StaticDinoPlay_CharacterAttackController {
public:
  static fw::Ref<DinoPlay_CharacterAttackController> characterAttackController;

  static void Attack(); // a normal or skill hit volume in front of the player, for 0.3 s
  static void Growl();  // a growl volume around the player, for 0.3 s
};
