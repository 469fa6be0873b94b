/*
 * Opponents and buttons reach the player's status through one static reference. Each function
 * passes its call on with a member pointer, checked at compile time, rather than an operation
 * name. Nothing is returned, so a caller cannot tell a dropped call from a delivered one.
 */
#include "battle/player/StaticDinoPlay_CharacterStatusController.h"

#include "battle/player/DinoPlay_CharacterStatusController.h"

fw::Ref<DinoPlay_CharacterStatusController> StaticDinoPlay_CharacterStatusController::characterStatusController;

void StaticDinoPlay_CharacterStatusController::GetDamageFromEnemy(double dmg) {
  // The amount is handed on as given, without clamping or rounding here.
  characterStatusController.Call(&DinoPlay_CharacterStatusController::GetDamageFromEnemy, dmg);
}

void StaticDinoPlay_CharacterStatusController::KillEnemy() {
  characterStatusController.Call(&DinoPlay_CharacterStatusController::KillEnemy);
}

void StaticDinoPlay_CharacterStatusController::KillBossStageClear() {
  characterStatusController.Call(&DinoPlay_CharacterStatusController::KillBossStageClear);
}

void StaticDinoPlay_CharacterStatusController::StopHealing() {
  characterStatusController.Call(&DinoPlay_CharacterStatusController::StopHealing);
}

void StaticDinoPlay_CharacterStatusController::UseSkillAttack() {
  characterStatusController.Call(&DinoPlay_CharacterStatusController::UseSkillAttack);
}

void StaticDinoPlay_CharacterStatusController::AttackButton() {
  characterStatusController.Call(&DinoPlay_CharacterStatusController::AttackButton);
}
