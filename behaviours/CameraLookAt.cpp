/*
 * Start records the offset to the player, and FixedUpdate then restores it gradually as the player
 * moves.
 */
#include "behaviours/CameraLookAt.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>

void CameraLookAt::Start() {
  const fw::GameObject* p = player.get();
  if (!p) return;
  const glm::vec3 d = p->transform().position() - transform().position();
  delX = d.x;
  delY = d.y;
  delZ = d.z;
  // Set only after the offset is recorded, because FixedUpdate steers by it.
  isActive = true;
}

void CameraLookAt::FixedUpdate() {
  if (!isActive) return;
  const fw::GameObject* p = player.get();
  if (!p) return;
  const glm::vec3 at = transform().position();
  const glm::vec3 goal = p->transform().position() - glm::vec3(delX, delY, delZ);
  // The clamp keeps a long step from overshooting; 0.02 s at speed 5 covers a tenth.
  transform().SetPosition(at + (goal - at) * std::clamp(fw::Time::deltaTime() * speed, 0.0f, 1.0f));
}
