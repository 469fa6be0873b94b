/*
 * Each call resolves the shared reference afresh through Registered and forwards only if a camera
 * comes back, so no raw pointer is kept between calls.
 */
#include "battle/player/StaticDinoPlay_CameraEffect.h"

fw::Ref<fw::Component> StaticDinoPlay_CameraEffect::CameraEffect;

StaticDinoPlay_CameraEffect::Target* StaticDinoPlay_CameraEffect::Registered() {
  // The reference holds a plain component, so the cast crosses over to the Target interface. It
  // gives null both for an empty reference and for a component that does not implement Target.
  return dynamic_cast<Target*>(CameraEffect.get());
}

void StaticDinoPlay_CameraEffect::GrowlShake() {
  if (Target* camera = Registered()) camera->Shake(kGrowlShakePower, kGrowlShakeSpeed);
}

void StaticDinoPlay_CameraEffect::KillEnemyShake() {
  if (Target* camera = Registered()) camera->Shake(kKillEnemyShakePower, kKillEnemyShakeSpeed);
}

void StaticDinoPlay_CameraEffect::StartMoveCameraCircle() {
  if (Target* camera = Registered()) camera->StartMoveCameraCircle();
}

void StaticDinoPlay_CameraEffect::StoptMoveCameraCircle() {
  if (Target* camera = Registered()) camera->StoptMoveCameraCircle();
}

void StaticDinoPlay_CameraEffect::EnableCameraComponent() {
  if (Target* camera = Registered()) camera->EnableCameraComponent();
}

void StaticDinoPlay_CameraEffect::DisableCameraComponent() {
  if (Target* camera = Registered()) camera->DisableCameraComponent();
}
