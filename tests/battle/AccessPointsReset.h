// Clears every battle access point and the published battle objects, so each test starts as a fresh battle
// would (shared by the battle and opponent tests).
#pragma once

#include "battle/player/StaticDinoPlay_ButtonController.h"
#include "battle/player/StaticDinoPlay_CameraBloodEffect.h"
#include "battle/player/StaticDinoPlay_CameraEffect.h"
#include "battle/player/StaticDinoPlay_CharacterAttackController.h"
#include "battle/player/StaticDinoPlay_CharacterStatusController.h"
#include "battle/player/StaticDinoPlay_SpawnEnemyAndBossController.h"
#include "battle/player/StaticDinoPlay_SpecialEffectController.h"
#include "battle/player/StaticDinoPlay_SpecialEffect_Camera.h"
#include "battle/player/StaticStatus_DinoPlayObject.h"

// Nulls the static pointers through which battle components find each other, and empties the two
// lists of move points. These statics outlive any one engine, so without this a test could reach
// components of an engine that is already gone. Nothing is destroyed here: the objects belong to
// their engine, which has to be shut down separately. The two CameraEffect pointers are members of
// different classes, so each needs its own line.
inline void ResetAccessPoints() {
  StaticDinoPlay_CharacterStatusController::characterStatusController = nullptr;
  StaticDinoPlay_CharacterAttackController::characterAttackController = nullptr;
  StaticDinoPlay_ButtonController::buttonController = nullptr;
  StaticDinoPlay_SpecialEffectController::specialEffectController = nullptr;
  StaticDinoPlay_SpawnEnemyAndBossController::spawnEnemyAndBossController = nullptr;
  StaticDinoPlay_CameraBloodEffect::cameraBloodEffect = nullptr;
  StaticDinoPlay_CameraEffect::CameraEffect = nullptr;
  StaticDinoPlay_SpecialEffect_Camera::CameraEffect = nullptr;
  StaticStatus_DinoPlayObject::player = nullptr;
  StaticStatus_DinoPlayObject::normalMovePoints.clear();
  StaticStatus_DinoPlayObject::bossMovePoints.clear();
}
