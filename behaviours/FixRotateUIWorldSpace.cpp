/*
 * Update passes its own transform to a static helper, which needs no instance and so can serve
 * other behaviours.
 */
#include "behaviours/FixRotateUIWorldSpace.h"

#include "platform/core/GameObject.h"
#include "platform/view/Camera.h"

void FixRotateUIWorldSpace::FaceCamera(fw::Transform& transform) {
  const fw::Camera* camera = fw::Camera::main();
  if (!camera) return;
  const glm::vec3 view = camera->eulerAngles();
  // Only z is read back from the object, so its own roll survives.
  transform.SetEulerAngles(glm::vec3(view.x, view.y, transform.eulerAngles().z));
}

void FixRotateUIWorldSpace::Update() { FaceCamera(transform()); }
