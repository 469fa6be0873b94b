// Private to platform/nav: the Detour objects behind a NavMesh, shared with NavCrowd.
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <vector>

#include "platform/nav/NavMesh.h"

namespace fw {

// Every walkable polygon carries this flag; the default filters include it.
inline constexpr unsigned short kNavWalkableFlag = 0x01;

struct NavMesh::Impl {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  float boundsMin[3] = {0, 0, 0};
  float boundsMax[3] = {0, 0, 0};
  // Connected pieces of the mesh: island[tile index][polygon index]. Two points are connected by some path
  // exactly when their polygons share an island, which settles reachability without a search.
  std::vector<std::vector<int>> island;

  ~Impl() { Reset(); }
  void Reset() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    query = nullptr;
    mesh = nullptr;
    island.clear();
  }
  void LabelIslands();
  int IslandOf(dtPolyRef ref) const;
  // Nearest polygon and point within the half box; 0 if none.
  dtPolyRef Nearest(const float* point, const float* halfExtent, float* nearest) const;
  // As Nearest, but surely the nearest: Detour alone may miss a nearer polygon just outside the box.
  dtPolyRef NearestExact(const float* point, const float* halfExtent, float* nearest) const;
  // Nearest polygon and point, widening the box up to the whole mesh; 0 if the mesh is empty.
  dtPolyRef NearestAnywhere(const float* point, const float* halfExtent, float* nearest) const;
  // Nearest polygon and point of one island (anywhere on it); 0 if the island is unknown.
  dtPolyRef NearestOnIsland(const float* point, int islandId, float* nearest) const;
  // The point to head for from `startRef` when `wanted` was asked for and `goal` (in `goalRef`) is the mesh
  // point nearest to it: the goal itself when connected, else the point of the start's island nearest to
  // `wanted`. Returns the polygon, writes the point.
  dtPolyRef ReachableGoal(dtPolyRef startRef, dtPolyRef goalRef, const float* goal, const float* wanted,
                          float* reachable) const;
};

} // namespace fw
