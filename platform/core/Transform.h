// Position, rotation and scale of a GameObject relative to its parent; world values are derived on demand.
// Units: world units (about a metre), radians for angles unless a name says degrees.
// Axes: a right-handed world, as the renderer's. +Y is up and an object's forward is its local +Z, so its right
// is its local -X (forward x up). Seen from above, a positive yaw about +Y turns forward towards +X, which is
// to the left; RotateYaw takes "degrees to the right" so that callers need not think about it.
//
// Every change of the local values goes through a setter, which gives the transform a new change stamp from a
// process-wide counter. A world pose derived when latestStamp() was S is still valid while chainStamp() <= S,
// so a consumer that caches world poses (the physics world) asks for a number instead of comparing the whole
// chain of local values. A setter takes a new stamp even when it writes the value already held, so that a write
// stays a store and an increment; the price is a needless re-derivation now and then.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace fw {

class GameObject;

class Transform {
public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& value) {
    localPosition_ = value;
    Touch();
  }
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& value) {
    localRotation_ = value;
    Touch();
  }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& value) {
    localScale_ = value;
    Touch();
  }

  // The stamp of this transform's last change.
  uint64_t stamp() const { return stamp_; }
  // The latest stamp over this transform and its ancestors' transforms: what its world values depend on.
  uint64_t chainStamp() const;
  // The stamp most recently given out (0 before any change).
  static uint64_t latestStamp() { return counter_; }
  // Takes a new stamp without changing a value: for owners that change what this transform's world values
  // depend on, such as the parent link.
  void Touch() {
    stamp_ = ++counter_;
    if (watched_) ++watchedChanges_;
  }
  // A keeper of values derived from many transforms that rarely change (the physics world's static colliders)
  // watches them: any change to a watched transform moves watchedChanges() on, so while it stands still none
  // of them has changed and the keeper need not look at each. A transform stays watched for good.
  void Watch() { watched_ = true; }
  static uint64_t watchedChanges() { return watchedChanges_; }

  glm::mat4 LocalMatrix() const;
  // Kept from the last call while nothing up the chain has changed since: a bone deep in a model is asked for
  // its world values many times a frame, and would otherwise multiply out the whole chain above it each time.
  glm::mat4 WorldMatrix() const;

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  // Euler angles in degrees (pitch about X, yaw about Y, roll about Z), world and local.
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 forward() const; // world +Z of the object
  glm::vec3 right() const;   // world direction of local -X
  glm::vec3 up() const;      // world +Y

  // Moves by `delta` in world space.
  void Translate(const glm::vec3& delta) { SetPosition(position() + delta); }
  // Turns about the world Y axis by `degrees` to the right (clockwise seen from above).
  void RotateYaw(float degrees);
  // Turns so that forward points at `target` (keeping `worldUp` up).
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});

  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

  GameObject& gameObject() const { return *owner_; }

private:
  // Single-threaded like the rest of the scene, so a plain counter will do.
  static inline uint64_t counter_ = 0;
  static inline uint64_t watchedChanges_ = 0;

  GameObject* owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  uint64_t stamp_ = 0;
  mutable glm::mat4 world_{1.0f};
  mutable uint64_t worldSeen_ = 0; // latestStamp() when world_ was worked out
  mutable bool worldKnown_ = false;
  bool watched_ = false;
};

} // namespace fw
