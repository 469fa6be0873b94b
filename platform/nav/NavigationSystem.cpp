#include "platform/nav/NavigationSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace fw {

namespace {

// Agents find the system of their engine here. Entries live exactly as long as their system, so a stale
// engine address never serves.
std::vector<std::pair<const Engine*, NavigationSystem*>>& Systems() {
  static std::vector<std::pair<const Engine*, NavigationSystem*>> systems;
  return systems;
}

// Numbers every crowd any system makes, so an agent id kept from a dropped crowd can never address an agent of
// a later one (the ids of a fresh crowd start over).
uint32_t nextCrowdSerial = 0;

void AddSurface(NavGeometry& geometry, const NavSurface& surface) {
  const NavSurfaceMesh* mesh = surface.mesh.get();
  if (!mesh || mesh->indices.size() < 3) return;
  const glm::mat4 world = surface.gameObject().transform().WorldMatrix();
  // A mirroring scale turns the winding over, which would make the ground face down.
  const bool mirrored = glm::determinant(glm::mat3(world)) < 0.0f;
  const auto count = static_cast<uint32_t>(mesh->positions.size());
  std::vector<glm::vec3> points;
  points.reserve(count);
  for (const glm::vec3& p : mesh->positions) points.emplace_back(world * glm::vec4(p, 1.0f));
  std::vector<uint32_t> indices;
  indices.reserve(mesh->indices.size());
  size_t dropped = 0;
  for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    const uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
    if (a >= count || b >= count || c >= count) {
      ++dropped;
      continue;
    }
    if (mirrored) {
      indices.insert(indices.end(), {a, c, b});
    } else {
      indices.insert(indices.end(), {a, b, c});
    }
  }
  if (dropped > 0 || mesh->indices.size() % 3 != 0)
    LogErrorOnce("nav", "walkable surface \"" + surface.gameObject().Path() +
                            "\": triangles with an index out of range are left out");
  geometry.AddWalkable(points, indices);
}

// The upright box that holds the obstacle's box: exact for boxes only turned about the vertical.
NavBox UprightBox(const NavObstacle& obstacle) {
  const glm::mat4 world = obstacle.gameObject().transform().WorldMatrix();
  // The box's yaw from its local x axis, or its local z axis when x stands (nearly) upright.
  const glm::vec3 xAxis(world[0]), zAxis(world[2]);
  float yaw = 0.0f;
  if (std::hypot(xAxis.x, xAxis.z) > 1e-4f * glm::length(xAxis)) {
    yaw = std::atan2(-xAxis.z, xAxis.x); // NavBox: yaw turns +x toward -z
  } else if (std::hypot(zAxis.x, zAxis.z) > 1e-6f) {
    yaw = std::atan2(zAxis.x, zAxis.z);
  }
  const float c = std::cos(yaw), s = std::sin(yaw);
  // Corners in the box frame: u along (c, -s), w along (s, c) in (x, z).
  glm::vec3 lo(FLT_MAX), hi(-FLT_MAX);
  const glm::vec3 half = obstacle.size * 0.5f;
  for (int k = 0; k < 8; ++k) {
    const glm::vec3 local = obstacle.center + glm::vec3((k & 1) ? half.x : -half.x, (k & 2) ? half.y : -half.y,
                                                        (k & 4) ? half.z : -half.z);
    const glm::vec3 p(world * glm::vec4(local, 1.0f));
    const glm::vec3 frame(p.x * c - p.z * s, p.y, p.x * s + p.z * c);
    lo = glm::min(lo, frame);
    hi = glm::max(hi, frame);
  }
  const glm::vec3 mid = (lo + hi) * 0.5f;
  NavBox box;
  box.center = glm::vec3(mid.x * c + mid.z * s, mid.y, -mid.x * s + mid.z * c);
  box.halfExtents = glm::abs(hi - lo) * 0.5f;
  box.yaw = yaw;
  return box;
}

} // namespace

NavigationSystem::NavigationSystem(Engine& engine) : engine_(engine) {
  auto& systems = Systems();
  auto it = std::find_if(systems.begin(), systems.end(), [&](const auto& e) { return e.first == &engine; });
  if (it != systems.end()) {
    LogError("nav", "a second navigation system for one engine; the newer one takes over");
    it->second = this;
  } else {
    systems.emplace_back(&engine, this);
  }
  engine.AddSystem(this);
  for (NavMeshAgent* a : engine.FindObjectsOfType<NavMeshAgent>())
    if (a->isActiveAndEnabled()) Enlist(*a);
  if (!engine.sceneName().empty()) OnSceneLoaded(engine.sceneName());
}

NavigationSystem::~NavigationSystem() {
  engine_.RemoveSystem(this);
  DropCrowd();
  std::erase_if(Systems(), [this](const auto& e) { return e.second == this; });
}

NavigationSystem* NavigationSystem::Of(const Engine& engine) {
  for (const auto& [e, system] : Systems())
    if (e == &engine) return system;
  return nullptr;
}

NavigationSystem* NavigationSystem::Current() { return Engine::HasCurrent() ? Of(Engine::Current()) : nullptr; }

NavGeometry NavigationSystem::GatherGeometry() const {
  NavGeometry geometry;
  for (const NavSurface* s : engine_.FindObjectsOfType<NavSurface>())
    if (s->enabled()) AddSurface(geometry, *s);
  for (const NavObstacle* o : engine_.FindObjectsOfType<NavObstacle>())
    if (o->enabled()) geometry.AddObstacleBox(UprightBox(*o));
  return geometry;
}

bool NavigationSystem::BuildMesh(bool reportFailure) {
  NavMeshDef def;
  for (const NavMeshSettings* s : engine_.FindObjectsOfType<NavMeshSettings>())
    if (s->enabled()) {
      def = s->mesh;
      break;
    }
  const NavGeometry geometry = GatherGeometry();
  // A scene that walks nowhere (menus, the home screen) has nothing to build and nothing to report.
  if (geometry.indices.empty() && agents_.empty()) {
    mesh_->Build(geometry, def); // leaves the mesh empty, as a rebuild of vanished ground should
    return false;
  }
  if (mesh_->Build(geometry, def)) return true;
  if (reportFailure)
    LogError("nav", "scene \"" + sceneName_ + "\": " + mesh_->BuildError() + "; agents will not move");
  return false;
}

void NavigationSystem::OnSceneLoaded(const std::string& name) {
  DropCrowd();
  sceneName_ = name;
  mesh_ = std::make_unique<NavMesh>();
  BuildMesh(true);
  NavCrowdDef crowdDef;
  for (const NavMeshSettings* s : engine_.FindObjectsOfType<NavMeshSettings>())
    if (s->enabled()) {
      crowdDef = s->crowd;
      break;
    }
  crowd_ = std::make_unique<NavCrowd>(*mesh_, crowdDef);
  if (++nextCrowdSerial == 0) ++nextCrowdSerial;
  crowdSerial_ = nextCrowdSerial;
  // Agents enabled while the scene was built, and those kept across the load, join now.
  const std::vector<Handle> waiting = agents_;
  for (Handle h : waiting)
    if (auto* a = static_cast<NavMeshAgent*>(engine_.ResolveComponent(h))) Join(*a);
}

void NavigationSystem::OnSceneUnloading() {
  DropCrowd();
  mesh_.reset();
  sceneName_.clear();
}

void NavigationSystem::DropCrowd() {
  // The agents' ids die with the crowd; the serial tells them so (they may be removed without a hook).
  crowd_.reset();
  crowdSerial_ = 0;
}

bool NavigationSystem::Rebuild() {
  if (!mesh_) return false;
  return BuildMesh(true);
}

void NavigationSystem::Enlist(NavMeshAgent& agent) {
  const Handle h = agent.handle();
  if (std::find(agents_.begin(), agents_.end(), h) == agents_.end()) agents_.push_back(h);
  Join(agent);
}

void NavigationSystem::Delist(NavMeshAgent& agent) {
  if (NavCrowd* crowd = CrowdOf(agent)) crowd->RemoveAgent(agent.id_);
  agent.id_ = {};
  agent.crowdSerial_ = 0;
  const Handle h = agent.handle();
  agents_.erase(std::remove(agents_.begin(), agents_.end(), h), agents_.end());
}

NavCrowd* NavigationSystem::CrowdOf(const NavMeshAgent& agent) const {
  return crowd_ && crowdSerial_ != 0 && agent.crowdSerial_ == crowdSerial_ ? crowd_.get() : nullptr;
}

bool NavigationSystem::Join(NavMeshAgent& agent) {
  if (CrowdOf(agent)) return true;
  agent.id_ = {};
  agent.crowdSerial_ = 0;
  if (!crowd_) return false;
  Transform& t = agent.transform();
  const NavAgentId id = crowd_->AddAgent(t.position() - glm::vec3(0.0f, agent.baseOffset, 0.0f), agent.Def());
  if (id.IsNull()) {
    LogErrorOnce("nav", "the crowd is full: further agents wait until others leave");
    return false;
  }
  agent.id_ = id;
  agent.crowdSerial_ = crowdSerial_;
  if (agent.isStopped) crowd_->Stop(id);
  if (agent.hasDestination_) crowd_->SetDestination(id, agent.destination_);
  agent.Applied(*crowd_);
  // The object stands on the mesh from the start.
  if (crowd_->IsOnMesh(id)) t.SetPosition(crowd_->GetPosition(id) + glm::vec3(0.0f, agent.baseOffset, 0.0f));
  agent.written_ = t.position();
  return true;
}

void NavigationSystem::OnAnimate(float dt) {
  if (!crowd_) return;
  // Nothing here runs game code, so the list does not change during the pass; agents removed without a hook
  // (engine teardown) fall out here.
  std::erase_if(agents_, [this](Handle h) { return engine_.ResolveComponent(h) == nullptr; });
  for (Handle h : agents_) {
    auto* a = static_cast<NavMeshAgent*>(engine_.ResolveComponent(h));
    if (CrowdOf(*a)) {
      a->PushSettings(*crowd_);
    } else {
      Join(*a); // the crowd was full before
    }
  }
  crowd_->Update(dt);
  for (Handle h : agents_) {
    auto* a = static_cast<NavMeshAgent*>(engine_.ResolveComponent(h));
    if (CrowdOf(*a)) a->WriteBack(*crowd_, dt);
  }
}

} // namespace fw
