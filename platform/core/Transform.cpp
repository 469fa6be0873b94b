/*
 * Derives world values by climbing the parent links, and turns world-space writes into local ones
 * by undoing the parent's pose. World setters end in the local setters, so each write takes a new
 * change stamp. Only the world matrix is cached; rotations are multiplied out on each call, from
 * rotations alone, so scale never enters them.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace fw {

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

uint64_t Transform::chainStamp() const {
  uint64_t latest = stamp_;
  for (const GameObject* o = owner_->parent(); o; o = o->parent()) latest = std::max(latest, o->transform().stamp_);
  return latest;
}

glm::mat4 Transform::WorldMatrix() const {
  const GameObject* parent = owner_->parent();
  if (!parent) return LocalMatrix();
  // Stamps only grow, so a matrix cached at counter 7 holds until something in this chain changes:
  // a parent moved next gets stamp 8, and 8 > 7 forces a new derivation. Changes outside the chain
  // raise the counter but not chainStamp(), so they leave the cache valid.
  if (worldKnown_ && chainStamp() <= worldSeen_) return world_;
  world_ = parent->transform().WorldMatrix() * LocalMatrix();
  worldSeen_ = counter_;
  worldKnown_ = true;
  return world_;
}

glm::vec3 Transform::position() const {
  const GameObject* parent = owner_->parent();
  return parent ? glm::vec3(parent->transform().WorldMatrix() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
  const GameObject* parent = owner_->parent();
  SetLocalPosition(parent ? parent->transform().InverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
  const GameObject* parent = owner_->parent();
  return parent ? parent->transform().rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
  const GameObject* parent = owner_->parent();
  SetLocalRotation(parent ? glm::inverse(parent->transform().rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(glm::quat(glm::radians(degrees))); }
glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(glm::quat(glm::radians(degrees))); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(-1.0f, 0.0f, 0.0f); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

void Transform::RotateYaw(float degrees) {
  // Multiplying on the left turns about the world axis even when the object is tilted.
  // RotateYaw(90) takes a forward of +Z to -X, the object's right.
  SetRotation(glm::angleAxis(glm::radians(-degrees), glm::vec3(0.0f, 1.0f, 0.0f)) * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 dir = target - position();
  // A target at the object's own position gives no direction to normalize, so the rotation stays
  // as it is.
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  glm::vec3 up = worldUp;
  // Within about 0.8 degrees of straight up or down, the cross product with the default up nearly
  // vanishes, so +Z stands in for it.
  if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
  // quatLookAtLH maps +Z onto the direction (our forward) and +X onto up x direction, which is our left.
  SetRotation(glm::quatLookAtLH(dir, up));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

} // namespace fw
