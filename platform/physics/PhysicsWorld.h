// PhysicsWorld: the collision world of one engine, over Bullet.
//
// Make one per engine after the engine and destroy it before the engine (or after Engine::Shutdown):
//
//   fw::Engine engine;
//   fw::PhysicsWorld physics(engine); // joins the frame and serves fw::Physics:: calls for this engine
//
// Each physics step (OnPhysicsStep, after the per-step hooks): moved transforms are pushed to the world,
// the world advances by exactly one step of `dt`, dynamic bodies write their poses back to their objects,
// then trigger and contact events are computed once from the pairs that touch and delivered:
//   - a pair where either collider is a trigger gives OnTriggerEnter / OnTriggerExit;
//   - two solid colliders, at least one of them a body (dynamic, kinematic or a part of one), give
//     OnCollisionEnter when they first touch (again after they separated);
//   - colliders of the same body never pair with each other;
//   - each side receives the event on every active component of its collider's object, and also on the
//     object holding its Rigidbody when that is another object; `other` is the other collider's object.
// Events are gathered first and then delivered in a fixed order (exits, then enters, by collider age), so a
// handler may hide or remove objects. A collider that is hidden, disabled or removed while touching gives
// the exit events of its pairs at once (an enter not yet delivered is dropped with it).
#pragma once

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class btDynamicsWorld;

namespace fw {

class Collider;
class Rigidbody;
enum class ForceMode : uint8_t;

class PhysicsWorld : public EngineSystem {
public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of `engine`, or nullptr.
  static PhysicsWorld* Of(const Engine& engine);
  // Wall seconds this process has spent inside Bullet's world step (every world, every step), for benchmarks
  // that set the game's own work against the physics library's.
  static double StepSecondsSoFar();
  // Wall seconds spent inside Bullet's ray walks of Raycast and RaycastAll (broadphase and narrowphase).
  static double RaySecondsSoFar();

  void OnPhysicsStep(float dt) override;
  // While a scene is left its colliders leave without exit events (both sides are going); a scene load
  // ends that.
  void OnSceneUnloading() override;
  void OnSceneLoaded(const std::string& name) override;

  // See Physics.h for the meaning of each query.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
               RaycastHit* hit, bool hitTriggers);
  std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                     int layerMask, bool hitTriggers);
  ObjectRef TapFromCamera(const glm::vec3& rayOrigin, const glm::vec3& rayDirection);
  bool Touching(const Collider& a, const Collider& b) const;

  void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& gravity);
  void SyncTransforms();
  const ContactInfo* currentContact() const;

  // Colliders currently in the world.
  size_t colliderCount() const;
  // The Bullet world itself, for benchmarks and diagnostics only (game code never sees Bullet).
  btDynamicsWorld* NativeWorld();

private:
  friend class Collider;
  friend class Rigidbody;
  struct Impl;

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void BodyChanged(Rigidbody& body, bool leaving);
  glm::vec3 BodyVelocity(const Rigidbody& body, bool angular) const;
  void SetBodyVelocity(Rigidbody& body, const glm::vec3& velocity, bool angular);
  void AddBodyForce(Rigidbody& body, const glm::vec3& force, ForceMode mode);

  Engine& engine_;
  std::unique_ptr<Impl> impl_;
};

} // namespace fw
