/*
 * Moves two transforms in physics steps: the parent rig swings for a shake while the camera itself
 * circles, so neither motion overwrites the other. Shake only stores an amplitude and a decay
 * speed; FixedUpdate then fades the amplitude step by step.
 */
#include "battle/player/DinoPlay_CameraEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/view/Camera.h"

#include <algorithm>
#include <cmath>

void DinoPlay_CameraEffect::DeclareMessages(fw::MessageTableBuilder<DinoPlay_CameraEffect>& t) {
  using C = DinoPlay_CameraEffect;
  t.Add("StartMoveCameraCircle", &C::StartMoveCameraCircle);
  t.Add("StoptMoveCameraCircle", &C::StoptMoveCameraCircle);
  t.Add("EnableCameraComponent", &C::EnableCameraComponent);
  t.Add("DisableCameraComponent", &C::DisableCameraComponent);
}

void DinoPlay_CameraEffect::Start() {
  StaticDinoPlay_CameraEffect::CameraEffect = this;
  // Read before a shake displaces the rig, because each step writes rest position plus offset
  // instead of adding to the current position.
  if (fw::GameObject* rig = gameObject().parent()) positionTemp = rig->transform().localPosition();
}

void DinoPlay_CameraEffect::Shake(glm::vec3 power, float newSpeed) {
  forcePower = -power;
  speedShake = newSpeed;
}

void DinoPlay_CameraEffect::FixedUpdate() {
  const float t = static_cast<float>(fw::Time::fixedTime());
  if (glm::length(forcePower) > kIdleAmplitude) {
    const float factor = std::clamp(fw::Time::fixedDeltaTime() * speedShake, 0.0f, 1.0f);
    // For example, a 0.02 s step at speed 5 gives a factor of 0.1, keeping 90 % of the amplitude;
    // the clamp stops high speeds from overshooting zero.
    forcePower += (glm::vec3(0.0f) - forcePower) * factor;
    if (fw::GameObject* rig = gameObject().parent())
      rig->transform().SetLocalPosition(positionTemp + std::cos(kShakeFrequency * t) * forcePower);
  }
  if (isCameraCircle) {
    const glm::vec3 p = transform().localPosition();
    transform().SetLocalPosition(glm::vec3(std::sin(t) * kCircleRadius, std::cos(t) * kCircleRadius, p.z));
  }
}

void DinoPlay_CameraEffect::EnableCameraComponent() {
  if (fw::Camera* camera = gameObject().GetComponent<fw::Camera>()) camera->SetEnabled(true);
}

void DinoPlay_CameraEffect::DisableCameraComponent() {
  if (fw::Camera* camera = gameObject().GetComponent<fw::Camera>()) camera->SetEnabled(false);
}
