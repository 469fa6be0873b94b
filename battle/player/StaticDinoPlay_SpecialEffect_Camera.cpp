/*
 * Each operation looks up the registered component afresh and forwards to it through Target, and
 * the three shakes differ only in the constants they pass to Shake.
 */
#include "battle/player/StaticDinoPlay_SpecialEffect_Camera.h"

fw::Ref<fw::Component> StaticDinoPlay_SpecialEffect_Camera::CameraEffect;

StaticDinoPlay_SpecialEffect_Camera::Target* StaticDinoPlay_SpecialEffect_Camera::Registered() {
  // Component and Target are separate types, so a run-time cast has to cross between them; it
  // gives null for a component that does not implement Target as well as for a null pointer.
  return dynamic_cast<Target*>(CameraEffect.get());
}

void StaticDinoPlay_SpecialEffect_Camera::StartMoveCameraCircle() {
  if (Target* camera = Registered()) camera->StartMoveCameraCircle();
}

void StaticDinoPlay_SpecialEffect_Camera::StoptMoveCameraCircle() {
  if (Target* camera = Registered()) camera->StoptMoveCameraCircle();
}

void StaticDinoPlay_SpecialEffect_Camera::SetCameraNewPos(fw::ObjectRef temp) {
  if (Target* camera = Registered()) camera->SetCameraNewPos(temp);
}

void StaticDinoPlay_SpecialEffect_Camera::FallingShake() {
  if (Target* camera = Registered()) camera->Shake(kFallingShakePower, kFallingShakeSpeed);
}

void StaticDinoPlay_SpecialEffect_Camera::FirwWorkShake() {
  if (Target* camera = Registered()) camera->Shake(kFireWorkShakePower, kFireWorkShakeSpeed);
}

void StaticDinoPlay_SpecialEffect_Camera::FootStepShake() {
  if (Target* camera = Registered()) camera->Shake(kFootStepShakePower, kFootStepShakeSpeed);
}
