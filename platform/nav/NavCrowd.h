// Crowd agents walking a NavMesh: each follows a path to its destination, steers around the others and never
// walks through them (separation and collision resolution push overlapping agents apart).
//
// Agents are addressed by NavAgentId, a checked handle: once an agent is removed its id reads as absent, getters
// return defaults and calls through it are dropped. Update(dt) advances every agent; read positions after it.
// The mesh must outlive the crowd; when it is rebuilt, the crowd moves its agents onto the new mesh on its next
// update. Everything runs on the game-loop thread.
//
// Moving: SetDestination plans a path, possibly over a few updates (PathPending). A destination off the mesh
// (inside a rock, in the water, on an island that cannot be reached) is replaced by the reachable point nearest
// to it, and the agent stops there. Agents run at their speed until close, brake with their acceleration and
// stop on the point (HasReachedDestination). Speed 0, or Stop(), halts an agent at once and keeps its
// destination for when it moves again; a halted agent can still be shoved by another walking into it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/nav/NavMesh.h"

namespace fw {

struct NavAgentId {
  uint32_t index = 0;
  uint32_t generation = 0; // 0 is never used, so a default id is absent

  constexpr bool IsNull() const { return generation == 0; }
  constexpr bool operator==(const NavAgentId&) const = default;
};

struct AgentDef {
  float radius = 1.0f;         // body radius kept from other agents, world units
  float height = 2.0f;
  float speed = 3.5f;          // top speed, units per second
  float acceleration = 8.0f;   // units per second squared, also the braking rate at the end of a path
  float angularSpeed = 120.0f; // how fast the facing turns toward the walking direction, degrees per second
  float stoppingDistance = 0.0f; // stops this far short of the destination
  float separationWeight = 2.0f; // how hard it keeps its distance from others while walking
  int avoidanceQuality = 1;      // 0 (cheap) .. 3 (best) sampling of avoiding velocities
};

struct NavCrowdDef {
  int maxAgents = 256;
  float maxAgentRadius = 3.0f; // larger agents work, but make neighbour look-ups slower
  // Seconds between steps of the crowd's planning and avoidance; 0 steps at every Update. Between steps the
  // agents move on along their last step's motion, so they still move at every update.
  float stepInterval = 0.0f;
};

class NavCrowd {
public:
  explicit NavCrowd(const NavMesh& mesh, const NavCrowdDef& def = {});
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // Wall seconds this process has spent inside Detour's crowd update (every crowd), for benchmarks that set
  // the game's own work against the navigation library's.
  static double UpdateSecondsSoFar();

  // Adds an agent at the mesh point nearest to `position` (anywhere on the mesh). Returns a null id when the
  // crowd is full; on an empty mesh the agent exists but stays where it was put.
  NavAgentId AddAgent(const glm::vec3& position, const AgentDef& def = {});
  void RemoveAgent(NavAgentId id);
  bool Contains(NavAgentId id) const;
  int AgentCount() const;

  // Changes radius, height, acceleration, angular speed, stopping distance, avoidance; keeps the current speed
  // (set through SetSpeed) unless `def.speed` differs from the previous definition's.
  void SetAgentDef(NavAgentId id, const AgentDef& def);
  AgentDef GetAgentDef(NavAgentId id) const; // defaults when absent

  void SetDestination(NavAgentId id, const glm::vec3& destination);
  // Forgets the destination; the agent halts at once.
  void ClearDestination(NavAgentId id);
  // Top speed, units per second; 0 halts the agent at once (its destination stays). Negative reads as 0.
  void SetSpeed(NavAgentId id, float speed);
  float GetSpeed(NavAgentId id) const;
  // Halts the agent at once, keeping destination and speed; Resume walks on.
  void Stop(NavAgentId id);
  void Resume(NavAgentId id);
  bool IsStopped(NavAgentId id) const;
  // Moves the agent to the mesh point nearest `position` at once, with no velocity; it then heads on to its
  // destination, if any.
  void Warp(NavAgentId id, const glm::vec3& position);
  // Turns the facing at once (horizontal part of `direction`; ignored if that is zero).
  void SetFacing(NavAgentId id, const glm::vec3& direction);

  glm::vec3 GetPosition(NavAgentId id) const;
  glm::vec3 GetVelocity(NavAgentId id) const;
  // Unit horizontal direction the agent faces; it turns toward the walking direction at the angular speed.
  glm::vec3 GetFacing(NavAgentId id) const;
  // The point the agent is heading for: the destination moved onto the mesh, or the nearest reachable point.
  // Equal to the position when it has no destination.
  glm::vec3 GetSteeringTarget(NavAgentId id) const;
  bool HasDestination(NavAgentId id) const;
  bool PathPending(NavAgentId id) const;
  // True while the destination cannot be reached and the agent heads for (or stands at) the nearest point.
  bool IsPathPartial(NavAgentId id) const;
  // True once the agent has stopped at its destination (or the reachable point nearest to it); false while it
  // has none.
  bool HasReachedDestination(NavAgentId id) const;
  // Distance left along the path; while the path is pending, the straight distance to the destination moved
  // onto the mesh (a lower bound). 0 without a destination or once reached.
  float GetRemainingDistance(NavAgentId id) const;
  // False while the agent stands off the mesh (the mesh is empty or was rebuilt without ground under it).
  bool IsOnMesh(NavAgentId id) const;

  // Advances every agent by `dt` seconds (typically one frame; 0 or less does nothing). With a step interval,
  // the crowd steps once the interval has passed since its last step, over all the time since then.
  void Update(float dt);

  struct Impl;

private:
  std::unique_ptr<Impl> impl_;
};

} // namespace fw
