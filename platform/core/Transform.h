// Position, rotation and scale of a GameObject relative to its parent; world values are derived on demand.
// Units: world units (about a metre), radians for angles unless a name says degrees.
// Axes: a right-handed world, as the renderer's. +Y is up and an object's forward is its local +Z, so its right
// is its local -X (forward x up). Seen from above, a positive yaw about +Y turns forward towards +X, which is
// to the left; RotateYaw takes "degrees to the right" so that callers need not think about it.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace fw {

class GameObject;

class Transform {
public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  glm::mat4 LocalMatrix() const;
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
  GameObject* owner_;
};

} // namespace fw
