// A navigation mesh: the walkable surface of a scene, shrunk by the agent radius away from walls and obstacles,
// with path and nearest-point queries.
//
// Built once from NavGeometry (typically when a scene loads), in square tiles so a large map never strains the
// per-tile limits. All positions are world units, y up. Queries never fail loudly: a point that has no mesh
// within reach reads as absent. Everything runs on the game-loop thread (a build lends its tiles to a few helper
// threads and returns once they are done).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/nav/NavGeometry.h"

namespace fw {

// Build settings. The defaults suit a ~200 x 200 unit island walked by dinosaurs about 1 to 3 units in radius:
// the mesh keeps `agentRadius` from walls, so larger agents brush obstacles by the difference (their crowd
// separation still keeps them apart from each other).
struct NavMeshDef {
  float agentRadius = 1.0f;    // clearance kept from walls and obstacles
  float agentHeight = 2.0f;    // headroom needed to pass under something
  float agentMaxClimb = 0.9f;  // highest step walked up or down
  float agentMaxSlope = 45.0f; // steepest walkable ground, degrees
  float cellSize = 0.35f;      // horizontal voxel size; smaller is finer and slower (about agentRadius / 3)
  float cellHeight = 0.2f;     // vertical voxel size
  int tileSize = 96;           // tile edge in cells (96 x 0.35 = 33.6 units)
  float minRegionSize = 2.4f;  // walkable patches with a smaller side (square root of area) are dropped
  float mergeRegionSize = 6.0f;
  float maxEdgeLength = 12.0f;
  float maxSimplificationError = 1.3f; // contour simplification, in cells
  float detailSampleDistance = 1.8f;   // height detail sampling, world units (0 turns height detail off)
  float detailSampleMaxError = 0.2f;
  glm::vec3 searchExtent{2.0f, 4.0f, 2.0f}; // default half box for nearest-point look-ups

  bool operator==(const NavMeshDef&) const = default;
};

// A path as the corners of its straight line segments, from the start to the end point.
struct NavPath {
  std::vector<glm::vec3> corners;
  // False when the end point cannot be reached: the corners then lead to the reachable point nearest to it.
  bool complete = false;
};

struct NavRayHit {
  bool hit = false;        // a wall (mesh border) stopped the ray before its end
  float fraction = 1.0f;   // 0..1 along the segment where it stopped
  glm::vec3 point{0.0f};   // where it stopped, on the mesh
  glm::vec3 normal{0.0f};  // wall normal (horizontal) when hit
};

class NavMesh {
public:
  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Replaces the mesh with one built from `geometry`. Returns false (and leaves an empty mesh) when nothing
  // walkable results or the input is malformed; BuildError() then says what was wrong. Crowds built on this mesh
  // follow a rebuild on their next update. The last few successful builds are kept for the whole process: the
  // same geometry with the same settings (a scene loaded again) gets the same mesh from them at once. Tiles are
  // built on up to four threads; the mesh is the same as built one tile after another.
  bool Build(const NavGeometry& geometry, const NavMeshDef& def = {});
  const std::string& BuildError() const { return buildError_; }
  bool IsEmpty() const;
  const NavMeshDef& Def() const { return def_; }
  // Counts every Build (failed ones too: they free the old mesh); a crowd compares it to notice a rebuild.
  uint32_t BuildSerial() const { return serial_; }
  int TileCount() const;
  int PolygonCount() const;
  // Whether the last Build took the mesh from an earlier identical one instead of building it.
  bool Reused() const { return reused_; }
  // Drops the kept builds: the next Build of any geometry builds it (for timing the build itself).
  static void ForgetKeptBuilds();

  // The point of the mesh nearest to `point` within the half box `halfExtent` around it (absent if none).
  std::optional<glm::vec3> FindNearestPoint(const glm::vec3& point, const glm::vec3& halfExtent) const;
  std::optional<glm::vec3> FindNearestPoint(const glm::vec3& point) const {
    return FindNearestPoint(point, def_.searchExtent);
  }
  // As above, but widening the box step by step up to the whole mesh: any point finds the mesh unless it is
  // empty. For destinations given far off the walkable ground.
  std::optional<glm::vec3> FindNearestPointAnywhere(const glm::vec3& point) const;

  // The path from `from` to `to`, both first moved to the nearest mesh point (`from` within the search extent,
  // `to` anywhere). Empty corners when `from` is off the mesh or the mesh is empty.
  NavPath FindPath(const glm::vec3& from, const glm::vec3& to) const;
  // Length of a path's corner polyline.
  static float PathLength(const NavPath& path);

  // Walks a straight line over the mesh surface from `from` (moved to the mesh) toward `to`, horizontally;
  // reports where a mesh border stops it. A start off the mesh reports a hit at fraction 0.
  NavRayHit Raycast(const glm::vec3& from, const glm::vec3& to) const;

  // For NavCrowd: the Detour objects behind this mesh (defined in NavMeshImpl.h, private to platform/nav).
  struct Impl;
  Impl& Internal() const { return *impl_; }

private:
  std::unique_ptr<Impl> impl_;
  NavMeshDef def_;
  std::string buildError_;
  uint32_t serial_ = 0;
  bool reused_ = false;
};

} // namespace fw
