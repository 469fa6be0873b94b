#include "platform/nav/NavCrowd.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/nav/NavMeshImpl.h"

namespace fw {

namespace {
double gUpdateSeconds = 0.0; // the game loop's thread only
} // namespace

double NavCrowd::UpdateSecondsSoFar() { return gUpdateSeconds; }

namespace {

// Closer than this to its stopping point, an agent counts as arrived and halts.
constexpr float kArriveTolerance = 0.05f;
// Slower than this, an agent keeps its facing instead of turning toward a jitter.
constexpr float kTurnMinSpeed = 0.05f;
constexpr int kCornersForDistance = 32;
// An approaching agent that comes no nearer for this long (another stands on its spot) stops where it is.
constexpr float kApproachStallSeconds = 1.0f;

// The four sampling presets for crowd avoidance, cheapest first.
constexpr unsigned char kAvoidance[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}}; // divs, rings, depth

enum class Phase {
  Idle,       // no destination
  Requesting, // the crowd is planning the path
  Following,  // walking the planned path
  Approach,   // the stopping point is in plain sight: braking straight onto it
  Arrived,    // halted at the stopping point
};

struct Agent {
  uint32_t generation = 0;
  bool live = false;
  int crowdIndex = -1; // -1 while not in the Detour crowd (empty mesh)
  AgentDef def;
  float speed = 0.0f;
  float appliedSpeed = -1.0f;
  bool stopped = false;
  Phase phase = Phase::Idle;
  bool hasDestination = false;
  glm::vec3 destination{0.0f};   // as asked
  glm::vec3 goal{0.0f};          // moved onto the mesh
  dtPolyRef goalRef = 0;
  glm::vec3 requestedGoal{0.0f}; // the goal of the last path request
  glm::vec3 approachGoal{0.0f};  // the stopping point, while approaching or arrived
  float approachBest = 0.0f;     // nearest it has come to the stopping point
  float approachStall = 0.0f;    // seconds without coming nearer
  bool offMesh = false;          // the destination lies away from the mesh
  bool partial = false;
  glm::vec3 position{0.0f};      // used while not in the crowd
  glm::vec3 facing{0.0f, 0.0f, 1.0f};
  glm::vec3 drift{0.0f};         // velocity of its last crowd step, carried on until the next one
  glm::vec3 stepFrom{0.0f};      // where the current crowd step started
};

float Dist2D(const float* a, const glm::vec3& b) { return std::hypot(a[0] - b.x, a[2] - b.z); }

} // namespace

struct NavCrowd::Impl {
  const NavMesh& mesh;
  NavCrowdDef def;
  uint32_t meshSerial = 0;
  dtCrowd* crowd = nullptr;
  std::vector<Agent> agents;
  std::vector<uint32_t> freeSlots;
  int liveCount = 0;
  float sinceStep = 0.0f; // time the agents have drifted since the crowd's last step

  Impl(const NavMesh& m, const NavCrowdDef& d) : mesh(m), def(d) {}
  ~Impl() { dtFreeCrowd(crowd); }

  NavMesh::Impl& Nav() const { return mesh.Internal(); }

  Agent* Find(NavAgentId id) {
    if (id.IsNull() || id.index >= agents.size()) return nullptr;
    Agent& a = agents[id.index];
    return a.live && a.generation == id.generation ? &a : nullptr;
  }

  dtCrowdAgent* CrowdAgent(const Agent& a) {
    return (crowd && a.crowdIndex >= 0) ? crowd->getEditableAgent(a.crowdIndex) : nullptr;
  }

  float EffectiveSpeed(const Agent& a) const { return a.stopped ? 0.0f : a.speed; }

  void CreateCrowd() {
    meshSerial = mesh.BuildSerial();
    sinceStep = 0.0f;
    if (mesh.IsEmpty()) return;
    crowd = dtAllocCrowd();
    if (!crowd || !crowd->init(def.maxAgents, def.maxAgentRadius, Nav().mesh)) {
      dtFreeCrowd(crowd);
      crowd = nullptr;
      return;
    }
    for (int i = 0; i < 4; ++i) {
      dtObstacleAvoidanceParams p = *crowd->getObstacleAvoidanceParams(i);
      p.velBias = 0.4f;
      p.adaptiveDivs = kAvoidance[i][0];
      p.adaptiveRings = kAvoidance[i][1];
      p.adaptiveDepth = kAvoidance[i][2];
      crowd->setObstacleAvoidanceParams(i, &p);
    }
    crowd->getEditableFilter(0)->setIncludeFlags(kNavWalkableFlag);
  }

  // A rebuilt (or freed) mesh invalidates every polygon the crowd holds: start a new crowd on it and put the
  // agents back where they stood. Runs at the top of every call, so nothing ever touches a stale mesh.
  void Sync() {
    if (meshSerial == mesh.BuildSerial()) return;
    for (Agent& a : agents) {
      if (!a.live) continue;
      if (const dtCrowdAgent* ag = CrowdAgent(a)) a.position = glm::vec3(ag->npos[0], ag->npos[1], ag->npos[2]);
      a.crowdIndex = -1;
    }
    dtFreeCrowd(crowd);
    crowd = nullptr;
    CreateCrowd();
    for (Agent& a : agents) {
      if (!a.live) continue;
      a.drift = glm::vec3(0.0f);
      Place(a, a.position);
      if (a.hasDestination) Request(a, a.destination, true);
    }
  }

  dtCrowdAgentParams Params(const Agent& a) const {
    dtCrowdAgentParams p{};
    const float speed = EffectiveSpeed(a);
    p.radius = a.def.radius;
    p.height = a.def.height;
    p.maxAcceleration = a.def.acceleration;
    p.maxSpeed = speed;
    // Neighbours and walls within this range are avoided. Separation pushes over the whole range, so it stays
    // a few bodies wide rather than reaching across the map for big animals.
    p.collisionQueryRange = a.def.radius * 2.0f + 3.0f;
    p.pathOptimizationRange = a.def.radius * 30.0f;
    p.separationWeight = a.def.separationWeight;
    p.updateFlags = DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // A halted agent plans no avoidance (there is no speed to sample) and feels no separation pull.
    // On the last stretch separation is left out too: its push would hold the agent off its own spot.
    if (speed > 0.0f) p.updateFlags |= DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE;
    if (speed > 0.0f && a.phase != Phase::Approach) p.updateFlags |= DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = static_cast<unsigned char>(std::clamp(a.def.avoidanceQuality, 0, 3));
    p.queryFilterType = 0;
    return p;
  }

  static void Halt(Agent& a, dtCrowdAgent* ag) {
    a.drift = glm::vec3(0.0f);
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
  }

  void ApplyParams(Agent& a) {
    dtCrowdAgent* ag = CrowdAgent(a);
    const float speed = EffectiveSpeed(a);
    if (ag) {
      const dtCrowdAgentParams p = Params(a);
      crowd->updateAgentParameters(a.crowdIndex, &p);
      if (speed <= 0.0f) Halt(a, ag);
    }
    a.appliedSpeed = speed;
  }

  // Puts the agent into the crowd at the mesh point nearest `position`, or keeps it outside if there is none.
  void Place(Agent& a, const glm::vec3& position) {
    a.position = position;
    if (!crowd) return;
    float nearest[3];
    const dtPolyRef ref = Nav().NearestAnywhere(&position.x, &mesh.Def().searchExtent.x, nearest);
    if (!ref) return;
    const dtCrowdAgentParams p = Params(a);
    a.crowdIndex = crowd->addAgent(nearest, &p);
    a.appliedSpeed = EffectiveSpeed(a);
    if (a.crowdIndex >= 0) a.position = glm::vec3(nearest[0], nearest[1], nearest[2]);
  }

  // Sends the agent toward `destination`. Requests a new path only when the goal moved by more than a fraction
  // of the body (or `force`): a chase that re-aims every frame then costs a path now and then, not every frame.
  void Request(Agent& a, const glm::vec3& destination, bool force) {
    a.destination = destination;
    a.hasDestination = true;
    dtCrowdAgent* ag = CrowdAgent(a);
    if (!ag) {
      a.phase = Phase::Requesting; // waits for a mesh to stand on
      return;
    }
    float onMesh[3], goal[3];
    const dtPolyRef onMeshRef = Nav().NearestAnywhere(&destination.x, &mesh.Def().searchExtent.x, onMesh);
    if (!onMeshRef) return;
    // A goal on another island (across water, a cliff) is replaced here by the nearest point of the agent's
    // own; Detour's partial paths would only get somewhere near it.
    const dtPolyRef ref = Nav().ReachableGoal(ag->corridor.getFirstPoly(), onMeshRef, onMesh, &destination.x, goal);
    const glm::vec3 newGoal(goal[0], goal[1], goal[2]);
    const glm::vec3 off = glm::abs(glm::vec3(onMesh[0], onMesh[1], onMesh[2]) - destination);
    const glm::vec3& ext = mesh.Def().searchExtent;
    a.offMesh = ref != onMeshRef || off.x > ext.x || off.y > ext.y || off.z > ext.z;
    const float moved = glm::distance(newGoal, a.requestedGoal);
    a.goal = newGoal;
    a.goalRef = ref;
    if (!force && ag->state != DT_CROWDAGENT_STATE_INVALID) {
      if (a.phase == Phase::Arrived && moved <= kArriveTolerance) return;
      const float retarget = std::max(0.3f, a.def.radius * 0.5f);
      if ((a.phase == Phase::Requesting || a.phase == Phase::Following) && moved <= retarget) return;
      if (a.phase == Phase::Approach && moved <= retarget) {
        // The stopping point is in sight; a reachable goal that shifted a little is simply aimed at anew.
        if (!a.partial) a.approachGoal = newGoal;
        return;
      }
    }
    a.requestedGoal = newGoal;
    const bool wasApproaching = a.phase == Phase::Approach;
    a.phase = Phase::Requesting;
    if (wasApproaching) ApplyParams(a); // separation back on
    if (ag->state == DT_CROWDAGENT_STATE_INVALID) return;
    crowd->requestMoveTarget(a.crowdIndex, ref, goal);
  }

  void Arrive(Agent& a, dtCrowdAgent* ag) {
    crowd->resetMoveTarget(a.crowdIndex);
    a.phase = Phase::Arrived;
    ApplyParams(a);
    Halt(a, ag);
  }

  float StopDistance(const Agent& a) const { return std::max(a.def.stoppingDistance, 0.0f); }

  // How far the agent has moved on since the crowd's last step; never past its stopping point.
  glm::vec3 Drifted(const Agent& a, const dtCrowdAgent& ag) const {
    glm::vec3 d = a.drift * sinceStep;
    if (a.phase == Phase::Approach) {
      const float left = std::max(Dist2D(ag.npos, a.approachGoal) - StopDistance(a), 0.0f);
      const float len = std::hypot(d.x, d.z);
      if (len > left) d *= left / len;
    }
    return d;
  }

  // Before the crowd moves: follow the crowd's planning, and take over the last straight stretch, where the
  // crowd would creep in ever slower (it scales speed down within two radii of the end). Here the agent runs
  // on and brakes with its own acceleration, as a walking animal does.
  void BeforeStep(Agent& a, float dt) {
    dtCrowdAgent* ag = CrowdAgent(a);
    if (!ag || ag->state != DT_CROWDAGENT_STATE_WALKING) return;
    if (EffectiveSpeed(a) != a.appliedSpeed) ApplyParams(a);
    const float speed = EffectiveSpeed(a);
    if (a.phase == Phase::Requesting || a.phase == Phase::Following) {
      if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED || ag->targetState == DT_CROWDAGENT_TARGET_NONE) {
        // No path at all: the agent's own spot is the nearest it can get.
        a.partial = true;
        a.approachGoal = glm::vec3(ag->npos[0], ag->npos[1], ag->npos[2]);
        Arrive(a, ag);
        return;
      }
      if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return; // still planning (or re-planning)
      a.phase = Phase::Following;
      a.partial = a.offMesh || ag->corridor.getLastPoly() != a.goalRef;
      const bool endInSight = ag->ncorners == 0 ||
                              (ag->ncorners == 1 && (ag->cornerFlags[0] & DT_STRAIGHTPATH_END));
      if (!endInSight) return;
      const float* end = ag->corridor.getTarget();
      const float d = std::hypot(end[0] - ag->npos[0], end[2] - ag->npos[2]);
      const float v = dtVlen(ag->vel);
      const float brake = a.def.acceleration > 0.0f ? v * v / (2.0f * a.def.acceleration) : 0.0f;
      if (d > std::max(a.def.radius * 2.0f, brake + StopDistance(a) + speed * dt)) return;
      a.approachGoal = a.partial ? glm::vec3(end[0], end[1], end[2]) : a.goal;
      a.phase = Phase::Approach;
      a.approachBest = Dist2D(ag->npos, a.approachGoal);
      a.approachStall = 0.0f;
      ApplyParams(a);
    }
    if (a.phase == Phase::Approach) {
      const float d = Dist2D(ag->npos, a.approachGoal);
      const float left = d - StopDistance(a);
      if (left <= kArriveTolerance) {
        Arrive(a, ag);
        return;
      }
      if (d > a.def.radius * 4.0f + 1.0f) {
        // Shoved far off the straight stretch: plan again from here.
        Request(a, a.destination, true);
        return;
      }
      if (d < a.approachBest - 0.01f) {
        a.approachBest = d;
        a.approachStall = 0.0f;
      } else if (speed > 0.0f && (a.approachStall += dt) >= kApproachStallSeconds) {
        Arrive(a, ag);
        return;
      }
      float v = speed;
      if (a.def.acceleration > 0.0f) v = std::min(v, std::sqrt(2.0f * a.def.acceleration * left));
      v = std::min(v, left / dt);
      const float vel[3] = {(a.approachGoal.x - ag->npos[0]) / d * v, 0.0f, (a.approachGoal.z - ag->npos[2]) / d * v};
      crowd->requestMoveVelocity(a.crowdIndex, vel);
    }
  }

  void AfterStep(Agent& a, float dt) {
    dtCrowdAgent* ag = CrowdAgent(a);
    if (!ag) return;
    // A halted agent has no velocity: it stays put until the next step, though shoves moved it in this one.
    const bool moving = ag->vel[0] != 0.0f || ag->vel[1] != 0.0f || ag->vel[2] != 0.0f;
    a.drift = moving ? (glm::vec3(ag->npos[0], ag->npos[1], ag->npos[2]) - a.stepFrom) / dt : glm::vec3(0.0f);
    if (a.phase == Phase::Approach && Dist2D(ag->npos, a.approachGoal) - StopDistance(a) <= kArriveTolerance)
      Arrive(a, ag);
    // Facing turns toward the walking direction, at most the angular speed.
    const glm::vec3 v(ag->vel[0], 0.0f, ag->vel[2]);
    const float len = glm::length(v);
    if (len < kTurnMinSpeed) return;
    const glm::vec3 want = v / len;
    const glm::vec3& f = a.facing;
    const float angle = std::atan2(f.z * want.x - f.x * want.z, glm::dot(f, want));
    const float maxStep = glm::radians(a.def.angularSpeed) * dt;
    const float step = std::clamp(angle, -maxStep, maxStep);
    const float c = std::cos(step), s = std::sin(step);
    a.facing = glm::normalize(glm::vec3(f.x * c + f.z * s, 0.0f, -f.x * s + f.z * c));
  }
};

NavCrowd::NavCrowd(const NavMesh& mesh, const NavCrowdDef& def) : impl_(std::make_unique<Impl>(mesh, def)) {
  impl_->def.maxAgents = std::max(def.maxAgents, 1);
  impl_->def.maxAgentRadius = std::max(def.maxAgentRadius, 0.1f);
  impl_->def.stepInterval = std::isfinite(def.stepInterval) ? std::clamp(def.stepInterval, 0.0f, 1.0f) : 0.0f;
  impl_->CreateCrowd();
}

NavCrowd::~NavCrowd() = default;

NavAgentId NavCrowd::AddAgent(const glm::vec3& position, const AgentDef& def) {
  Impl& m = *impl_;
  m.Sync();
  if (m.liveCount >= m.def.maxAgents) return {};
  uint32_t index;
  if (!m.freeSlots.empty()) {
    index = m.freeSlots.back();
    m.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(m.agents.size());
    m.agents.emplace_back();
  }
  Agent& a = m.agents[index];
  const uint32_t generation = a.generation + 1 == 0 ? 1 : a.generation + 1;
  a = Agent{};
  a.generation = generation;
  a.live = true;
  a.def = def;
  a.speed = std::max(def.speed, 0.0f);
  m.Place(a, position);
  if (m.crowd && a.crowdIndex < 0) {
    // The Detour crowd refused it although there is ground: it is full.
    a.live = false;
    m.freeSlots.push_back(index);
    return {};
  }
  ++m.liveCount;
  return {index, generation};
}

void NavCrowd::RemoveAgent(NavAgentId id) {
  Impl& m = *impl_;
  m.Sync();
  Agent* a = m.Find(id);
  if (!a) return;
  if (m.CrowdAgent(*a)) m.crowd->removeAgent(a->crowdIndex);
  a->live = false;
  a->crowdIndex = -1;
  m.freeSlots.push_back(id.index);
  --m.liveCount;
}

bool NavCrowd::Contains(NavAgentId id) const { return impl_->Find(id) != nullptr; }
int NavCrowd::AgentCount() const { return impl_->liveCount; }

void NavCrowd::SetAgentDef(NavAgentId id, const AgentDef& def) {
  Impl& m = *impl_;
  m.Sync();
  Agent* a = m.Find(id);
  if (!a) return;
  if (def.speed != a->def.speed) a->speed = std::max(def.speed, 0.0f);
  a->def = def;
  m.ApplyParams(*a);
}

AgentDef NavCrowd::GetAgentDef(NavAgentId id) const {
  const Agent* a = impl_->Find(id);
  return a ? a->def : AgentDef{};
}

void NavCrowd::SetDestination(NavAgentId id, const glm::vec3& destination) {
  Impl& m = *impl_;
  m.Sync();
  if (Agent* a = m.Find(id)) {
    if (!std::isfinite(destination.x) || !std::isfinite(destination.y) || !std::isfinite(destination.z)) return;
    m.Request(*a, destination, !a->hasDestination);
  }
}

void NavCrowd::ClearDestination(NavAgentId id) {
  Impl& m = *impl_;
  m.Sync();
  Agent* a = m.Find(id);
  if (!a) return;
  a->hasDestination = false;
  a->phase = Phase::Idle;
  a->partial = false;
  if (dtCrowdAgent* ag = m.CrowdAgent(*a)) {
    m.crowd->resetMoveTarget(a->crowdIndex);
    Impl::Halt(*a, ag);
  }
}

void NavCrowd::SetSpeed(NavAgentId id, float speed) {
  Impl& m = *impl_;
  m.Sync();
  Agent* a = m.Find(id);
  if (!a) return;
  a->speed = std::isfinite(speed) ? std::max(speed, 0.0f) : 0.0f;
  if (m.EffectiveSpeed(*a) != a->appliedSpeed) m.ApplyParams(*a);
}

float NavCrowd::GetSpeed(NavAgentId id) const {
  const Agent* a = impl_->Find(id);
  return a ? a->speed : 0.0f;
}

void NavCrowd::Stop(NavAgentId id) {
  Impl& m = *impl_;
  m.Sync();
  if (Agent* a = m.Find(id)) {
    a->stopped = true;
    m.ApplyParams(*a);
  }
}

void NavCrowd::Resume(NavAgentId id) {
  Impl& m = *impl_;
  m.Sync();
  if (Agent* a = m.Find(id)) {
    a->stopped = false;
    m.ApplyParams(*a);
  }
}

bool NavCrowd::IsStopped(NavAgentId id) const {
  const Agent* a = impl_->Find(id);
  return a && a->stopped;
}

void NavCrowd::Warp(NavAgentId id, const glm::vec3& position) {
  Impl& m = *impl_;
  m.Sync();
  Agent* a = m.Find(id);
  if (!a) return;
  dtCrowdAgent* ag = m.CrowdAgent(*a);
  if (!ag) {
    m.Place(*a, position);
  } else {
    // What dtCrowd::addAgent does for a new agent, in place, so the agent keeps its slot.
    float nearest[3];
    const dtPolyRef ref = m.Nav().NearestAnywhere(&position.x, &m.mesh.Def().searchExtent.x, nearest);
    if (!ref) return;
    ag->corridor.reset(ref, nearest);
    ag->boundary.reset();
    ag->partial = false;
    ag->topologyOptTime = 0;
    ag->targetReplanTime = 0;
    ag->nneis = 0;
    ag->ncorners = 0;
    dtVset(ag->disp, 0, 0, 0);
    dtVcopy(ag->npos, nearest);
    Impl::Halt(*a, ag);
    ag->desiredSpeed = 0;
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    m.crowd->resetMoveTarget(a->crowdIndex);
  }
  if (a->hasDestination) m.Request(*a, a->destination, true);
}

void NavCrowd::SetFacing(NavAgentId id, const glm::vec3& direction) {
  Agent* a = impl_->Find(id);
  const glm::vec3 flat(direction.x, 0.0f, direction.z);
  const float len = glm::length(flat);
  if (a && len > 1e-6f && std::isfinite(len)) a->facing = flat / len;
}

glm::vec3 NavCrowd::GetPosition(NavAgentId id) const {
  Impl& m = *impl_;
  m.Sync();
  const Agent* a = m.Find(id);
  if (!a) return glm::vec3(0.0f);
  if (const dtCrowdAgent* ag = m.CrowdAgent(*a))
    return glm::vec3(ag->npos[0], ag->npos[1], ag->npos[2]) + m.Drifted(*a, *ag);
  return a->position;
}

glm::vec3 NavCrowd::GetVelocity(NavAgentId id) const {
  Impl& m = *impl_;
  m.Sync();
  const Agent* a = m.Find(id);
  if (!a) return glm::vec3(0.0f);
  if (const dtCrowdAgent* ag = m.CrowdAgent(*a)) return glm::vec3(ag->vel[0], ag->vel[1], ag->vel[2]);
  return glm::vec3(0.0f);
}

glm::vec3 NavCrowd::GetFacing(NavAgentId id) const {
  const Agent* a = impl_->Find(id);
  return a ? a->facing : glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 NavCrowd::GetSteeringTarget(NavAgentId id) const {
  Impl& m = *impl_;
  m.Sync();
  const Agent* a = m.Find(id);
  if (!a) return glm::vec3(0.0f);
  switch (a->phase) {
  case Phase::Idle: return GetPosition(id);
  case Phase::Approach:
  case Phase::Arrived: return a->approachGoal;
  case Phase::Following:
    if (const dtCrowdAgent* ag = m.CrowdAgent(*a)) {
      const float* t = ag->corridor.getTarget();
      return glm::vec3(t[0], t[1], t[2]);
    }
    return a->goal;
  case Phase::Requesting: return a->goal;
  }
  return a->goal;
}

bool NavCrowd::HasDestination(NavAgentId id) const {
  const Agent* a = impl_->Find(id);
  return a && a->hasDestination;
}

bool NavCrowd::PathPending(NavAgentId id) const {
  impl_->Sync();
  const Agent* a = impl_->Find(id);
  return a && a->phase == Phase::Requesting;
}

bool NavCrowd::IsPathPartial(NavAgentId id) const {
  impl_->Sync();
  const Agent* a = impl_->Find(id);
  return a && a->hasDestination && a->phase != Phase::Requesting && (a->partial || a->offMesh);
}

bool NavCrowd::HasReachedDestination(NavAgentId id) const {
  impl_->Sync();
  const Agent* a = impl_->Find(id);
  return a && a->hasDestination && a->phase == Phase::Arrived;
}

float NavCrowd::GetRemainingDistance(NavAgentId id) const {
  Impl& m = *impl_;
  m.Sync();
  const Agent* a = m.Find(id);
  if (!a || !a->hasDestination || a->phase == Phase::Arrived || a->phase == Phase::Idle) return 0.0f;
  const glm::vec3 pos = GetPosition(id);
  if (a->phase == Phase::Approach) return std::max(glm::distance(pos, a->approachGoal) - m.StopDistance(*a), 0.0f);
  dtCrowdAgent* ag = m.CrowdAgent(*a);
  if (a->phase == Phase::Requesting || !ag) return glm::distance(pos, a->goal);
  float verts[kCornersForDistance * 3];
  unsigned char flags[kCornersForDistance];
  dtPolyRef polys[kCornersForDistance];
  const int n = ag->corridor.findCorners(verts, flags, polys, kCornersForDistance, m.Nav().query, m.crowd->getFilter(0));
  float total = 0.0f;
  glm::vec3 prev = pos;
  for (int i = 0; i < n; ++i) {
    const glm::vec3 c(verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]);
    total += glm::distance(prev, c);
    prev = c;
  }
  if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END)) {
    const float* t = ag->corridor.getTarget();
    total += glm::distance(prev, glm::vec3(t[0], t[1], t[2]));
  }
  return std::max(total - m.StopDistance(*a), 0.0f);
}

bool NavCrowd::IsOnMesh(NavAgentId id) const {
  Impl& m = *impl_;
  m.Sync();
  const Agent* a = m.Find(id);
  if (!a) return false;
  const dtCrowdAgent* ag = m.CrowdAgent(*a);
  return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

void NavCrowd::Update(float dt) {
  Impl& m = *impl_;
  m.Sync();
  if (!(dt > 0.0f) || !m.crowd) return;
  m.sinceStep += dt;
  // Frame times summed in float fall a hair short of the interval they make up.
  if (m.sinceStep < m.def.stepInterval * 0.999f) return;
  const float step = m.sinceStep;
  m.sinceStep = 0.0f;
  for (Agent& a : m.agents) {
    if (!a.live) continue;
    if (const dtCrowdAgent* ag = m.CrowdAgent(a)) a.stepFrom = glm::vec3(ag->npos[0], ag->npos[1], ag->npos[2]);
    m.BeforeStep(a, step);
  }
  const auto updateStart = std::chrono::steady_clock::now();
  m.crowd->update(step, nullptr);
  gUpdateSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - updateStart).count();
  for (Agent& a : m.agents)
    if (a.live) m.AfterStep(a, step);
}

} // namespace fw
