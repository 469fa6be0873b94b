// Physics: the game's access to the collision world of the current engine (Engine::Current()).
//
//   fw::RaycastHit hit;
//   if (fw::Physics::Raycast(origin, forward, 1.3f, fw::Physics::kAllLayers, &hit) && hit.object)
//     if (hit.object.get()->tag == "Enemy") ...
//   fw::Physics::Raycast(top, {0, -1, 0}, fw::Physics::kInfinity, 1 << 9, &hit); // the terrain only
//
// Every call does nothing (returns false / nothing) while the engine has no PhysicsWorld.
//
// Rays: a collider whose volume contains the ray's origin is not hit (so a ray cast from inside a body does
// not hit that body); trigger volumes are skipped unless `hitTriggers`; hidden objects are never hit. Rays see
// colliders where they stood at the last physics step; bodies, and colliders that have been moved by code
// before, also where they were when the first query of the current frame (or step) ran. A collider without a
// body that moves for the first time is seen from the next step on. Call SyncTransforms() to make everything
// moved since then visible at once.
#pragma once

#include "platform/core/Ref.h"

#include <glm/vec3.hpp>
#include <limits>
#include <vector>

namespace fw {

class Collider;
class GameObject;

struct RaycastHit {
  ObjectRef object;         // the object of the collider that was hit
  ObjectRef body;           // the object of the Rigidbody it belongs to; the collider's object if none
  Ref<Collider> collider;   // the collider that was hit
  glm::vec3 point{0.0f};    // world position of the hit
  glm::vec3 normal{0.0f};   // unit surface normal at the hit, facing the ray
  float distance = 0.0f;    // from the origin along the (normalised) direction
};

// The contact being delivered: valid inside OnCollisionEnter (the point where the bodies first touched and the
// normal pointing from the other body toward the receiver), cleared after it.
struct ContactInfo {
  ObjectRef other;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
};

namespace Physics {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr int kAllLayers = -1;

// The first hit along `direction` (any length, normalised here) within `maxDistance`, on layers in
// `layerMask` (bit n = layer n). Fills `hit` when given. A zero direction or a negative length hits nothing.
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
             int layerMask = kAllLayers, RaycastHit* hit = nullptr, bool hitTriggers = false);
// Every collider hit along the ray, nearest first (one entry per collider).
std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                   float maxDistance = kInfinity, int layerMask = kAllLayers,
                                   bool hitTriggers = false);

// Whether the two colliders touched at the last physics step: the pairs that give the trigger and contact
// events (a pair the layer matrix ignores, or two colliders of one body, never touch). Bodies that overlap
// count for as long as they overlap, also when neither moves. False when either is not in the world.
bool Touching(const Collider& a, const Collider& b);

// Casts the ray (solid colliders only) and calls OnTap() on every active component of the object hit.
// Returns the tapped object (absent when nothing was hit).
ObjectRef TapFromCamera(const glm::vec3& rayOrigin, const glm::vec3& rayDirection);
// Calls OnTap() on the components of `object` as if its collider had been tapped (scripted taps).
void SendTap(GameObject& object);

// Layer collision matrix: ignored layer pairs neither collide nor give events. Layers outside 0..31 are ignored.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

glm::vec3 gravity();
void SetGravity(const glm::vec3& gravity);

// Brings every collider to its object's current pose now.
void SyncTransforms();

// The contact of the OnCollisionEnter being delivered; nullptr outside one.
const ContactInfo* CurrentContact();

} // namespace Physics

} // namespace fw
