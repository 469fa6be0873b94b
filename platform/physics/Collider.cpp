/*
 * Enters a collider in its engine's physics world on enable and withdraws it on disable, if there
 * is one.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace fw {

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Of(gameObject().engine())) world->Register(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Of(gameObject().engine())) world->Unregister(*this);
}

} // namespace fw
