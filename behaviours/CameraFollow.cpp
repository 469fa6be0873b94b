/*
 * Eases its object after a target in x and z.
 */
#include "behaviours/CameraFollow.h"

#include "platform/core/GameObject.h"

void CameraFollow::FixedUpdate() {
  const fw::GameObject* t = target.get();
  if (!t) return;
  const glm::vec3 at = transform().position();
  const glm::vec3 aim = t->transform().position();
  // Taking y from its own position keeps the height unchanged.
  const glm::vec3 goal(aim.x, at.y, aim.z + ZOffset);
  // Towards a goal 10 units away it covers 1, then 0.9.
  transform().SetPosition(at + (goal - at) * kFollowFactor);
}
