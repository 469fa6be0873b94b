/*
 * Destroys a tagged collider's parent, counting it once even if more of its colliders enter while
 * it awaits removal.
 */
#include "runner/MyObstacleRemover.h"

#include "platform/core/Engine.h"

void MyObstacleRemover::OnTriggerEnter(fw::GameObject& other) {
  if (other.tag != "Block") return;
  fw::GameObject* piece = other.parent();
  if (!piece || piece->IsPendingDestroy()) return;
  ++removed;
  piece->engine().Destroy(*piece);
}
