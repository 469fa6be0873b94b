// Collider: the base of every collision volume (capsule, sphere, box, triangle mesh).
//
// A collider takes its object's world pose, scale, layer (0..31) and tag. It joins the object's PhysicsWorld
// when it is shown (OnEnable) and leaves it when hidden or removed (OnDisable); leaving while touching others
// gives them their exit events at once. Settings may change at any time: the world rebuilds the volume at
// the next physics step (or the next query) when its shape, size, scale, trigger flag or layer changed.
//
// Which body a collider belongs to:
//   - the first collider on an object with an enabled Rigidbody is that body (dynamic or kinematic);
//   - other colliders on that object, and colliders on its descendants without a Rigidbody of their own, are
//     parts of the nearest such body: they follow their transforms and count as moving for events, and their
//     events are delivered to their own object AND to the body's object;
//   - any other collider is static, but still follows its transform when the object is moved.
#pragma once

#include "platform/core/Component.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace fw {

// What a collider asks the world to build; compared each step to notice changes.
struct ColliderShapeDesc {
  enum class Kind : uint8_t { Capsule, Sphere, Box, Mesh };
  Kind kind = Kind::Box;
  glm::vec3 size{0.0f}; // box: full size; sphere: x = radius; capsule: x = radius, y = height
  int axis = 1;         // capsule axis: 0 = X, 1 = Y, 2 = Z
  uint64_t meshVersion = 0;
  bool operator==(const ColliderShapeDesc&) const = default;
};

class Collider : public Component {
public:
  // A trigger reports enter and exit events but does not push bodies; rays skip it unless asked.
  bool isTrigger = false;
  // Centre of the volume in the object's local frame (scaled with the object).
  glm::vec3 center{0.0f};

  void OnEnable() override;
  void OnDisable() override;

  virtual ColliderShapeDesc shapeDesc() const = 0;

protected:
  Collider() = default;
  Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), center(other.center) {}

private:
  friend class PhysicsWorld;
  uint32_t proxyId_ = 0; // the world's record of this collider; 0 while not in a world
};

} // namespace fw
