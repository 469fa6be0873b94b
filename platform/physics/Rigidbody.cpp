/*
 * Routes a body's velocity and force calls to the PhysicsWorld of its engine, or to the
 * component's own fields while there is no world to ask. Enabling and disabling report to the same
 * world through BodyChanged.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace fw {

namespace {
// A null handle means the component is not on an object yet, so gameObject() must not be reached.
PhysicsWorld* WorldOf(const Component& c) {
  return c.handle().IsNull() ? nullptr : PhysicsWorld::Of(c.gameObject().engine());
}
} // namespace

// Reads the velocities through the getters to copy the live values; proxyId_ keeps its default 0,
// so the copy does not claim the source's body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other), mass(other.mass), drag(other.drag), angularDrag(other.angularDrag),
      useGravity(other.useGravity), isKinematic(other.isKinematic), freezeRotationX(other.freezeRotationX),
      freezeRotationY(other.freezeRotationY), freezeRotationZ(other.freezeRotationZ), velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

glm::vec3 Rigidbody::velocity() const {
  PhysicsWorld* w = WorldOf(*this);
  return w ? w->BodyVelocity(*this, false) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  if (PhysicsWorld* w = WorldOf(*this))
    w->SetBodyVelocity(*this, v, false);
  else
    velocity_ = v;
}

glm::vec3 Rigidbody::angularVelocity() const {
  PhysicsWorld* w = WorldOf(*this);
  return w ? w->BodyVelocity(*this, true) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& v) {
  if (PhysicsWorld* w = WorldOf(*this))
    w->SetBodyVelocity(*this, v, true);
  else
    angularVelocity_ = v;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (PhysicsWorld* w = WorldOf(*this)) {
    w->AddBodyForce(*this, force, mode);
  } else if (!isKinematic && (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange)) {
    // An Impulse of 10 on mass 2 adds 5; a VelocityChange of 10 adds 10.
    velocity_ += mode == ForceMode::Impulse ? force / (mass > 1e-4f ? mass : 1e-4f) : force;
  }
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* w = WorldOf(*this)) w->BodyChanged(*this, false);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* w = WorldOf(*this)) w->BodyChanged(*this, true);
}

} // namespace fw
