// NavMeshAgent: walks its object over the scene's navigation mesh toward a destination, keeping clear of the
// other agents (see NavCrowd for how agents steer, brake and stop).
//
// The agent joins the crowd of its engine's NavigationSystem when it is shown (OnEnable) and a mesh exists:
// agents built with a scene join when the scene has loaded, agents created later (template copies) at once.
// It leaves when hidden, disabled or removed; shown again, it rejoins where its object stands and walks on to
// the destination it had. Without a NavigationSystem or a mesh it keeps its settings and destination and
// does not move.
//
// Each navigation update (once per frame, after the per-frame hooks; see NavigationSystem) sets the object's
// world position to the agent's, `baseOffset` above the mesh surface, so its height follows the ground, and,
// with `updateRotation`, turns it about the vertical toward its walking direction at `angularSpeed`. While the
// agent does not walk its rotation is left alone, so code may turn a halted agent (face a target).
//
// Moving the object by code: a position set by code (a spawn point after instantiation, a respawn) is noticed
// at the next update, and the agent is warped there (moved to the nearest mesh point, with no velocity). Warp
// does the same at once. Do not combine the agent with a dynamic Rigidbody on the same object (a kinematic
// one follows the object, which is right).
//
// Settings are public fields, read at every update; setting `speed` to 0 or calling Stop halts the agent at
// once (velocity() reads zero from that moment; it keeps its destination for when it moves again).
#pragma once

#include "platform/core/Component.h"
#include "platform/nav/NavCrowd.h"

#include <cstdint>

#include <glm/vec3.hpp>

namespace fw {

class NavigationSystem;

class NavMeshAgent : public Behaviour<NavMeshAgent> {
public:
  float speed = 3.5f;          // top speed, units per second; 0 halts at once (negative reads as 0)
  float acceleration = 8.0f;   // units per second squared; also the braking rate before the destination
  float angularSpeed = 120.0f; // turning rate of the object, degrees per second
  float radius = 0.5f;         // body radius kept from other agents, world units
  float height = 2.0f;
  float stoppingDistance = 0.0f; // stops this far short of the destination
  float baseOffset = 0.0f;     // height of the object's origin above the mesh surface
  bool updateRotation = true;  // turn the object toward its walking direction
  bool isStopped = false;      // halted by Stop (or by setting it); Resume walks on

  NavMeshAgent() = default;
  // A copy (template instance) has the same settings; it has no destination and is in no crowd yet.
  NavMeshAgent(const NavMeshAgent& other);

  // Sends the agent toward `point` (world). A point off the mesh, or that cannot be reached, is replaced by
  // the reachable point nearest to it, where the agent stops. Non-finite points are ignored. Re-aiming every
  // frame (a chase) is cheap: a new path is planned only when the goal has moved noticeably.
  void SetDestination(const glm::vec3& point);
  // Forgets the destination; the agent halts at once.
  void ResetPath();
  // The destination as last given; the object's position when it has none.
  glm::vec3 destination() const;
  bool hasDestination() const { return hasDestination_; }
  // Where the walk ends: the destination moved onto the mesh, or the reachable point nearest to it.
  glm::vec3 pathEndPosition() const;

  void Stop();
  void Resume();
  // Moves the object to `position` at once (its agent to the mesh point nearest it, with no velocity; the
  // object then stands on that point). It heads on to its destination, if any. Returns false when the agent
  // is in no crowd (the object is still moved).
  bool Warp(const glm::vec3& position);

  // World velocity, units per second; zero while halted or outside a crowd.
  glm::vec3 velocity() const;
  // Distance left along the path (0 without a destination, once arrived, or outside a crowd).
  float remainingDistance() const;
  // The agent has a planned path and is on its way (not planning, not arrived).
  bool hasPath() const;
  bool pathPending() const;
  // The destination cannot be reached: it walks to (or stands at) the nearest reachable point.
  bool isPathPartial() const;
  // It has stopped at its destination (or at the reachable point nearest to it).
  bool hasArrived() const;
  // It is in a crowd, standing on the mesh.
  bool isOnNavMesh() const;

  void OnEnable() override;
  void OnDisable() override;

private:
  friend class NavigationSystem;
  AgentDef Def() const;
  NavigationSystem* System() const;
  NavCrowd* Crowd() const;
  // Before the crowd moves: settings changed by code and moves of the object by code reach the crowd.
  void PushSettings(NavCrowd& crowd);
  // After the crowd moved: the object follows its agent.
  void WriteBack(NavCrowd& crowd, float dt);
  void Applied(const NavCrowd& crowd);

  bool hasDestination_ = false;
  glm::vec3 destination_{0.0f};
  // In the crowd numbered `crowdSerial_` as `id_`; a crowd that was dropped leaves the serial stale.
  NavAgentId id_;
  uint32_t crowdSerial_ = 0;
  AgentDef applied_;           // the settings the crowd has
  bool appliedStopped_ = false;
  glm::vec3 written_{0.0f};    // the object position set at the last update
};

} // namespace fw
