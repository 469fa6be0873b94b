/*
 * Invokes the registered component by operation name, without arguments, so the driver's own class
 * is not needed here.
 */
#include "battle/player/StaticDinoPlay_CameraBloodEffect.h"

#include "platform/core/Engine.h"

fw::Ref<fw::Component> StaticDinoPlay_CameraBloodEffect::cameraBloodEffect;

void StaticDinoPlay_CameraBloodEffect::ShowBloodEffect() {
  if (fw::Component* c = cameraBloodEffect.get()) fw::Engine::CallOperation(*c, "Damage", {});
}
