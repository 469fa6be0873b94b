// NavigationSystem: the navigation of one engine's scene. Builds the scene's NavMesh when the scene has
// loaded, owns the NavCrowd that NavMeshAgent components walk in, and moves their objects once per frame.
//
// Make one per engine; it joins the frame by itself and leaves it when it goes (the engine must outlive it):
//   fw::NavigationSystem navigation(engine);
//
// Scene life:
//   OnSceneLoaded     (after the new scene was built and awoken) builds the mesh from every active NavSurface
//                     and NavObstacle, with the first active NavMeshSettings, and starts the crowd; agents that
//                     were enabled before (built with the scene, kept across the load) join it then. A failed
//                     build is reported once on standard error with its reason; the scene then runs without
//                     navigation (agents keep still). A scene without surfaces and agents builds nothing,
//                     quietly.
//   OnSceneUnloading  drops the crowd and the mesh; agents that survive the load rejoin the next scene's crowd.
//
// Each frame, in the animation phase (OnAnimate, with the frame's game time): agents not yet in the crowd
// join, changed agent settings are applied, objects moved by code since the last frame are warped, the crowd
// advances by the frame's game time, and each agent's object is set to its agent's position (and turned
// toward its walking direction). At time scale 0 nothing walks.
// Why the animation phase and not the physics steps: it runs once per frame after the per-frame hooks and
// delayed calls, so a destination or speed set there takes effect in the same frame; the objects have moved
// before the late hooks (cameras follow them) and before drawing; and the walk advances by the frame time, so
// the motion is smooth at any frame rate (fixed 0.02 s steps would move agents 0, 1 or 2 times per 1/80 s
// frame). Colliders on agent objects follow at the next physics step, as for any object moved by code.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class NavMeshAgent;

class NavigationSystem final : public EngineSystem {
public:
  // Serves the agents of `engine`, also those enabled before it was made; when a scene is loaded already,
  // its mesh is built at once.
  explicit NavigationSystem(Engine& engine);
  ~NavigationSystem() override;
  NavigationSystem(const NavigationSystem&) = delete;
  NavigationSystem& operator=(const NavigationSystem&) = delete;

  // The system serving `engine`, or nullptr.
  static NavigationSystem* Of(const Engine& engine);
  // The system of the current engine (Engine::Current), or nullptr.
  static NavigationSystem* Current();

  void OnSceneLoaded(const std::string& name) override;
  void OnSceneUnloading() override;
  // One navigation update of `dt` game seconds (0 walks nothing but still applies settings and warps).
  void OnAnimate(float dt) override;

  // Builds the mesh again from the scene's surfaces and obstacles as they are now (after the ground changed);
  // agents stay where they are on the new mesh. Returns false (and reports why) when no mesh results. Between
  // scenes (no scene loaded) it does nothing and returns false.
  bool Rebuild();

  // The scene's mesh for queries (nearest point, path, raycast); nullptr between scenes. Empty if the build
  // failed. Valid until the scene is left; do not keep the pointer across frames.
  const NavMesh* mesh() const { return mesh_.get(); }
  bool HasMesh() const { return mesh_ && !mesh_->IsEmpty(); }
  // The crowd the agents walk in; nullptr between scenes. For diagnostics and tests.
  const NavCrowd* crowd() const { return crowd_.get(); }
  // Enabled agents, and those of them in the crowd.
  size_t agentCount() const { return agents_.size(); }
  int crowdAgentCount() const { return crowd_ ? crowd_->AgentCount() : 0; }

  // Gathers the walkable ground and obstacles of the engine's active scene objects, in world space.
  NavGeometry GatherGeometry() const;

private:
  friend class NavMeshAgent;
  // Called by agents when they are shown / hidden or removed.
  void Enlist(NavMeshAgent& agent);
  void Delist(NavMeshAgent& agent);
  // Puts the agent into the crowd (if there is one with room); true when it is in.
  bool Join(NavMeshAgent& agent);
  // The crowd, if `agent` is in it (its id belongs to the current crowd); else nullptr.
  NavCrowd* CrowdOf(const NavMeshAgent& agent) const;
  void DropCrowd();
  bool BuildMesh(bool reportFailure);

  Engine& engine_;
  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<NavCrowd> crowd_;
  uint32_t crowdSerial_ = 0; // which crowd agent ids belong to; unique over all systems, 0 = none
  std::vector<Handle> agents_; // enabled agents, in enable order
  std::string sceneName_;
};

} // namespace fw
