/*
 * Keeps three motions of the effect camera apart by writing each to its own level of the
 * hierarchy, so they add up instead of overwriting one another. Shake and the circling switch only
 * store values, which FixedUpdate turns into movement, while SetCameraNewPos takes effect at once.
 */
#include "battle/opponents/DinoPlay_SpecialEffect_Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

void DinoPlay_SpecialEffect_Camera::Start() {
  StaticDinoPlay_SpecialEffect_Camera::CameraEffect = this;
  if (const fw::GameObject* rig = gameObject().parent()) positionTemp = rig->transform().localPosition();
}

void DinoPlay_SpecialEffect_Camera::OnDestroy() {
  auto& registered = StaticDinoPlay_SpecialEffect_Camera::CameraEffect;
  // Clears the registration only if it is still this camera's, so one that registered later is not
  // dropped.
  if (registered.get() == this) registered = nullptr;
}

void DinoPlay_SpecialEffect_Camera::Shake(glm::vec3 power, float newSpeed) {
  // Replaces a shake still in progress instead of adding to it.
  forcePower = -power;
  speedShake = newSpeed;
}

void DinoPlay_SpecialEffect_Camera::FixedUpdate() {
  const float t = static_cast<float>(fw::Time::fixedTime());
  if (glm::length(forcePower) > kShakeRest) {
    const float k = std::clamp(fw::Time::fixedDeltaTime() * speedShake, 0.0f, 1.0f);
    // Removes a fixed share of what is left: with a step of 0.02 and speedShake 5, k is 0.1 and an
    // amplitude of 1 becomes 0.9, then 0.81. The clamp on k keeps a large speed from overshooting
    // zero.
    forcePower += (glm::vec3(0.0f) - forcePower) * k;
    if (fw::GameObject* rig = gameObject().parent())
      rig->transform().SetLocalPosition(positionTemp + std::cos(kShakeFrequency * t) * forcePower);
  }
  if (isCameraCircle) {
    const glm::vec3 local = transform().localPosition();
    transform().SetLocalPosition(glm::vec3(std::sin(t) * kCircleX, std::cos(t) * kCircleY, local.z));
  }
}

void DinoPlay_SpecialEffect_Camera::SetCameraNewPos(fw::ObjectRef temp) {
  const fw::GameObject* marker = temp.get();
  fw::GameObject* rig = gameObject().parent();
  fw::GameObject* root = rig ? rig->parent() : nullptr;
  if (!marker || !root) return;
  root->transform().SetPosition(marker->transform().position());
  root->transform().SetRotation(marker->transform().rotation());
}
