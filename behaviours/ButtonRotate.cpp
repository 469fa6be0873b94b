/*
 * Adds a small turn to the object's current rotation each frame.
 */
#include "behaviours/ButtonRotate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <glm/gtc/quaternion.hpp>

void ButtonRotate::Update() {
  const float degrees = kDegreesPerSecond * fw::Time::deltaTime();
  fw::Transform& t = transform();
  // Multiplying on the right turns about the object's own z axis; 0.02 s gives 2 degrees.
  t.SetLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}
