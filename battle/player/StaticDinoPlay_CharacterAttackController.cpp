/*
 * Both calls hand a member pointer to the shared reference, which needs the controller's full
 * definition here, while the class declaration gets by with a forward declaration.
 */
#include "battle/player/StaticDinoPlay_CharacterAttackController.h"

#include "battle/player/DinoPlay_CharacterAttackController.h"

fw::Ref<DinoPlay_CharacterAttackController> StaticDinoPlay_CharacterAttackController::characterAttackController;

void StaticDinoPlay_CharacterAttackController::Attack() {
  characterAttackController.Call(&DinoPlay_CharacterAttackController::Attack);
}

void StaticDinoPlay_CharacterAttackController::Growl() {
  characterAttackController.Call(&DinoPlay_CharacterAttackController::Growl);
}
