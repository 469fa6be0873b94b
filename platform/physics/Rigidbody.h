// Rigidbody: makes its object's first collider a moving body.
//
// Dynamic (isKinematic false): gravity, velocity and contacts move the body; after each physics step the
// object's world position and rotation are set from it. Moving the transform from code teleports the body
// (its velocity is kept). Kinematic (isKinematic true): the body follows its transform, pushes dynamic bodies
// and takes part in contact events; velocity is only stored.
//
// Settings are read every physics step, so they may change at any time. The body needs a collider on the
// same object; without one it does not move (colliders on children are parts of it, see Collider.h).
#pragma once

#include "platform/core/Component.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace fw {

enum class ForceMode : uint8_t {
  Force,          // newtons, over this physics step (mass matters)
  Acceleration,   // units/s², over this physics step (mass ignored)
  Impulse,        // N·s, at once
  VelocityChange, // units/s, at once
};

class Rigidbody : public Behaviour<Rigidbody> {
public:
  float mass = 1.0f;         // kilograms; values below 1e-4 count as 1e-4
  float drag = 0.0f;         // linear damping per second (0 = none)
  float angularDrag = 0.05f; // angular damping per second
  bool useGravity = true;
  bool isKinematic = false;
  // Angular locks: a locked axis (world X, Y or Z) never turns through physics.
  bool freezeRotationX = false;
  bool freezeRotationY = false;
  bool freezeRotationZ = false;

  // Units per second in world space. On a dynamic body the live value; otherwise the stored one.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  // Radians per second about world axes.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& velocity);
  // Dynamic bodies only. Force and Acceleration act over the next physics step; Impulse and VelocityChange at
  // once (before the body exists they change the stored velocity).
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  // Stops any turning and freezes all three rotation axes.
  void FreezeRotation() { freezeRotationX = freezeRotationY = freezeRotationZ = true; }

  void OnEnable() override;
  void OnDisable() override;

  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);

private:
  friend class PhysicsWorld;
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  uint32_t proxyId_ = 0; // the collider record that is this body; 0 if none yet
};

} // namespace fw
