/*
 * Keeps one scene object and its crowd agent in step, in both directions. PushSettings sends
 * changed fields and moves made by code to the crowd, and WriteBack then copies the agent's
 * position and heading onto the object. The two share `written_`, the last position synchronised,
 * which tells a move made by code from the agent's own walking. Calls made between updates reach
 * the crowd at once if the agent is in one; otherwise they change only the fields and the object.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/core/GameObject.h"
#include "platform/nav/NavigationSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace fw {

namespace {

// An object that code moved by more than this since the last update is warped there. Well above the round-off
// of writing a position through a parent's matrix and reading it back.
constexpr float kMovedByCode = 1e-3f;
// Slower than this the object keeps its rotation: a shove or the last creep of braking is no direction.
constexpr float kTurnMinSpeed = 0.1f;

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Speed is left out because PushSettings compares and sends it separately, so a speed change alone
// doesn't resubmit the whole definition.
bool SameShape(const AgentDef& a, const AgentDef& b) {
  return a.radius == b.radius && a.height == b.height && a.acceleration == b.acceleration &&
         a.angularSpeed == b.angularSpeed && a.stoppingDistance == b.stoppingDistance;
}

} // namespace

NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other), speed(other.speed), acceleration(other.acceleration), angularSpeed(other.angularSpeed),
      radius(other.radius), height(other.height), stoppingDistance(other.stoppingDistance),
      baseOffset(other.baseOffset), updateRotation(other.updateRotation), isStopped(other.isStopped) {}

// Limits the values handed to the crowd while the public fields keep what was written: a radius of
// -1 goes out as 0.01, and an infinite or NaN speed as 0.
AgentDef NavMeshAgent::Def() const {
  AgentDef def;
  def.radius = std::max(radius, 0.01f);
  def.height = std::max(height, 0.01f);
  def.speed = std::isfinite(speed) ? std::max(speed, 0.0f) : 0.0f;
  def.acceleration = std::max(acceleration, 0.0f);
  def.angularSpeed = std::max(angularSpeed, 0.0f);
  def.stoppingDistance = std::max(stoppingDistance, 0.0f);
  return def;
}

NavigationSystem* NavMeshAgent::System() const { return NavigationSystem::Of(gameObject().engine()); }

NavCrowd* NavMeshAgent::Crowd() const {
  // Serial 0 means not enlisted, so a fresh copy or a disabled agent gets null without asking the
  // system.
  if (crowdSerial_ == 0) return nullptr;
  NavigationSystem* system = System();
  return system ? system->CrowdOf(*this) : nullptr;
}

void NavMeshAgent::OnEnable() {
  if (NavigationSystem* system = System()) system->Enlist(*this);
}

void NavMeshAgent::OnDisable() {
  // Delist comes first, while the id and serial still identify the agent. The destination is kept
  // for a later OnEnable.
  if (NavigationSystem* system = System()) system->Delist(*this);
  id_ = {};
  crowdSerial_ = 0;
}

void NavMeshAgent::Applied(const NavCrowd& crowd) {
  applied_ = crowd.GetAgentDef(id_);
  applied_.speed = crowd.GetSpeed(id_);
  appliedStopped_ = crowd.IsStopped(id_);
}

void NavMeshAgent::PushSettings(NavCrowd& crowd) {
  const AgentDef def = Def();
  if (!SameShape(def, applied_)) crowd.SetAgentDef(id_, def);
  if (def.speed != crowd.GetSpeed(id_)) crowd.SetSpeed(id_, def.speed);
  // Only a change is sent. Stop and Resume update `appliedStopped_` themselves, so this catches
  // direct writes to `isStopped`.
  if (isStopped != appliedStopped_) isStopped ? crowd.Stop(id_) : crowd.Resume(id_);
  Applied(crowd);
  const glm::vec3 now = transform().position();
  if (glm::distance(now, written_) > kMovedByCode) {
    crowd.Warp(id_, now - glm::vec3(0.0f, baseOffset, 0.0f));
    // Without this, the same move would warp the agent again at the next update if WriteBack
    // returns early off the mesh.
    written_ = now;
  }
}

void NavMeshAgent::WriteBack(NavCrowd& crowd, float dt) {
  if (!crowd.IsOnMesh(id_)) return;
  Transform& t = transform();
  t.SetPosition(crowd.GetPosition(id_) + glm::vec3(0.0f, baseOffset, 0.0f));
  // Read back rather than reusing the computed sum, so round-off through a parent is already
  // included in the next comparison.
  written_ = t.position();
  if (!updateRotation || !(dt > 0.0f) || speed <= 0.0f || isStopped) return;
  const glm::vec3 v = crowd.GetVelocity(id_);
  if (std::hypot(v.x, v.z) < kTurnMinSpeed) return;
  // Headings about +Y, measured from +Z toward +X (the way a positive rotation about +Y turns forward).
  const glm::vec3 f = t.forward();
  const float want = std::atan2(v.x, v.z);
  // A forward vector pointing straight up or down has no heading; using `want` makes the turn
  // zero.
  const float have = std::hypot(f.x, f.z) > 1e-4f ? std::atan2(f.x, f.z) : want;
  // Wraps to the shorter way round: want 170 and have -170 degrees differ by 340, which becomes
  // -20.
  const float turn = std::remainder(want - have, 2.0f * glm::pi<float>());
  // At 120 degrees per second and a dt of 0.05 the limit is 6 degrees, so a 20 degree turn takes
  // four updates.
  const float maxStep = glm::radians(std::max(angularSpeed, 0.0f)) * dt;
  const float step = std::clamp(turn, -maxStep, maxStep);
  // Multiplying on the left turns about the world vertical, which preserves any tilt of the
  // object.
  if (step != 0.0f) t.SetRotation(glm::angleAxis(step, glm::vec3(0.0f, 1.0f, 0.0f)) * t.rotation());
}

void NavMeshAgent::SetDestination(const glm::vec3& point) {
  if (!Finite(point)) return;
  destination_ = point;
  hasDestination_ = true;
  if (NavCrowd* crowd = Crowd()) crowd->SetDestination(id_, point);
}

void NavMeshAgent::ResetPath() {
  hasDestination_ = false;
  if (NavCrowd* crowd = Crowd()) crowd->ClearDestination(id_);
}

glm::vec3 NavMeshAgent::destination() const {
  return hasDestination_ ? destination_ : transform().position();
}

glm::vec3 NavMeshAgent::pathEndPosition() const {
  if (NavCrowd* crowd = Crowd()) return crowd->GetSteeringTarget(id_) + glm::vec3(0.0f, baseOffset, 0.0f);
  return destination();
}

void NavMeshAgent::Stop() {
  isStopped = true;
  if (NavCrowd* crowd = Crowd()) {
    crowd->Stop(id_);
    appliedStopped_ = true;
  }
}

void NavMeshAgent::Resume() {
  isStopped = false;
  if (NavCrowd* crowd = Crowd()) {
    crowd->Resume(id_);
    appliedStopped_ = false;
  }
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
  if (!Finite(position)) return false;
  Transform& t = transform();
  NavCrowd* crowd = Crowd();
  if (!crowd) {
    t.SetPosition(position);
    return false;
  }
  crowd->Warp(id_, position - glm::vec3(0.0f, baseOffset, 0.0f));
  // Off the mesh there is no agent position to follow, so the object goes exactly where asked.
  t.SetPosition(crowd->IsOnMesh(id_) ? crowd->GetPosition(id_) + glm::vec3(0.0f, baseOffset, 0.0f) : position);
  // Marks the move as already handled, or PushSettings would warp a second time.
  written_ = t.position();
  return true;
}

glm::vec3 NavMeshAgent::velocity() const {
  NavCrowd* crowd = Crowd();
  // Tests the fields rather than the crowd's state, so a halt set by code shows before the next
  // update delivers it.
  if (!crowd || !(speed > 0.0f) || isStopped) return glm::vec3(0.0f);
  return crowd->GetVelocity(id_);
}

float NavMeshAgent::remainingDistance() const {
  NavCrowd* crowd = Crowd();
  // Zero is ambiguous here; hasArrived tells arrival from having no destination or crowd.
  return crowd && hasDestination_ ? crowd->GetRemainingDistance(id_) : 0.0f;
}

bool NavMeshAgent::hasPath() const {
  NavCrowd* crowd = Crowd();
  return crowd && hasDestination_ && !crowd->PathPending(id_) && !crowd->HasReachedDestination(id_);
}

bool NavMeshAgent::pathPending() const {
  NavCrowd* crowd = Crowd();
  return crowd && hasDestination_ && crowd->PathPending(id_);
}

bool NavMeshAgent::isPathPartial() const {
  NavCrowd* crowd = Crowd();
  return crowd && crowd->IsPathPartial(id_);
}

bool NavMeshAgent::hasArrived() const {
  NavCrowd* crowd = Crowd();
  return crowd && crowd->HasReachedDestination(id_);
}

bool NavMeshAgent::isOnNavMesh() const {
  NavCrowd* crowd = Crowd();
  return crowd && crowd->IsOnMesh(id_);
}

} // namespace fw
