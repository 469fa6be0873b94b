// The battle's access point to the player's status (DinoPlay_CharacterStatusController).
//
// The status registers itself when the battle scene starts. Every operation forwards to the registered
// component when it is present and is dropped otherwise: before the status started, after the battle scene
// was left (the reference then reads as absent), or in a scene without a player. A newly loaded battle
// registers its own status and replaces the stale reference.
#pragma once

#include "platform/core/Ref.h"

class DinoPlay_CharacterStatusController;

class StaticDinoPlay_CharacterStatusController {
public:
  static fw::Ref<DinoPlay_CharacterStatusController> characterStatusController;

  static void GetDamageFromEnemy(double dmg); // an opponent's bite lands: `dmg` hit points
  static void KillEnemy();                    // an enemy (or a non-final boss) died; its reward is already stored
  static void KillBossStageClear();           // the final boss died: the stage clear begins
  static void StopHealing();                  // the fountain the player stood in disappeared
  static void UseSkillAttack();               // a skill hit landed: charge its energy
  static void AttackButton();                 // the attack button asks the dinosaur to attack
};
