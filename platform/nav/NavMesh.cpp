#include "platform/nav/NavMesh.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/geometric.hpp>

#include "platform/nav/NavMeshImpl.h"

namespace fw {

namespace {

constexpr int kMaxVertsPerPoly = 6;
constexpr int kQueryNodes = 2048;
// Threads that build a mesh's tiles at once (with the calling one): a battle island's first build stays
// within a frame's worth of a scene change on a small machine.
constexpr int kBuildThreads = 4;
constexpr int kMaxPathPolys = 2048;
// A path with more turns than this is cut off at the last corner that fits.
constexpr int kMaxCorners = 256;

// Recast objects must go back through their matching free functions. Holding them in RecastPtr
// lets Build return early at any stage without leaking the ones already allocated.
struct RecastDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T> using RecastPtr = std::unique_ptr<T, RecastDeleter>;

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The whole input flattened for Recast: walkable triangles first, then obstacle triangles, one area per
// triangle, and each triangle's horizontal bounds so a tile only rasterizes what overlaps it.
struct Soup {
  std::vector<float> verts;
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  std::vector<float> triBounds; // minX, minZ, maxX, maxZ per triangle
  // Starts inverted so that the first vertex folded in replaces both limits.
  float bmin[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
  float bmax[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
};

// Returns an empty string when the list is usable, otherwise the text for the build error. It has
// to run before the soup is filled, because later steps use the indices to address vertices
// without checking them.
std::string CheckTriangles(const char* what, const std::vector<glm::vec3>& points, const std::vector<uint32_t>& indices) {
  if (indices.size() % 3 != 0)
    return std::string(what) + " index count " + std::to_string(indices.size()) + " is not a multiple of 3";
  for (size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] >= points.size())
      return std::string(what) + " index " + std::to_string(i) + " is " + std::to_string(indices[i]) + ", but there are only " +
             std::to_string(points.size()) + " vertices";
  }
  for (size_t i = 0; i < points.size(); ++i) {
    if (!Finite(points[i])) return std::string(what) + " vertex " + std::to_string(i) + " is not a finite number";
  }
  return {};
}

// What a successful build made, tile by tile as Detour stores them, with what it was made from. Building the
// battle island's mesh takes a noticeable part of a second (voxelising every tile), and a game loads the same
// scene again and again (a retry, the next mission on the same island); the tiles are copied, not shared, since
// each mesh frees its own.
struct BuiltMesh {
  NavGeometry geometry;
  NavMeshDef def;
  dtNavMeshParams params{};
  float bmin[3] = {0, 0, 0}, bmax[3] = {0, 0, 0};
  std::vector<std::vector<unsigned char>> tiles;
};

class BuiltMeshes {
public:
  std::shared_ptr<const BuiltMesh> Find(const NavGeometry& geometry, const NavMeshDef& def) {
    std::lock_guard lock(mutex_);
    for (const auto& built : kept_)
      if (built->def == def && built->geometry == geometry) return built;
    return nullptr;
  }
  void Keep(std::shared_ptr<const BuiltMesh> built) {
    std::lock_guard lock(mutex_);
    kept_.push_front(std::move(built));
    if (kept_.size() > kKept) kept_.pop_back();
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    kept_.clear();
  }

private:
  static constexpr size_t kKept = 4; // scenes of a game with ground to walk on, and then some
  std::mutex mutex_;
  std::deque<std::shared_ptr<const BuiltMesh>> kept_;
};

BuiltMeshes& Kept() {
  static BuiltMeshes kept;
  return kept;
}

} // namespace

// Returns 0 when there is no query object, the call fails or no polygon touches the box; `nearest`
// is meaningful only with a non-zero result.
dtPolyRef NavMesh::Impl::Nearest(const float* point, const float* halfExtent, float* nearest) const {
  if (!query) return 0;
  dtPolyRef ref = 0;
  if (dtStatusFailed(query->findNearestPoly(point, halfExtent, &filter, &ref, nearest))) return 0;
  return ref;
}

dtPolyRef NavMesh::Impl::NearestExact(const float* point, const float* halfExtent, float* nearest) const {
  const dtPolyRef ref = Nearest(point, halfExtent, nearest);
  if (!ref) return 0;
  // Detour picks among the polygons whose bounds touch the box. A point farther away than the box's smallest
  // half size may have a nearer rival just outside it; a box as large as that distance holds every rival.
  const float d = dtVdist(point, nearest);
  // A sphere of radius d fits inside the box here, so nothing closer can have been missed.
  if (d <= std::min({halfExtent[0], halfExtent[1], halfExtent[2]})) return ref;
  // For half sizes (2, 4, 2) and a hit 3 away, the second look uses (3.01, 4, 3.01). The answer
  // may therefore lie outside the box the caller asked for.
  const float wide[3] = {std::max(halfExtent[0], d + 0.01f), std::max(halfExtent[1], d + 0.01f),
                         std::max(halfExtent[2], d + 0.01f)};
  float better[3];
  if (const dtPolyRef other = Nearest(point, wide, better)) {
    dtVcopy(nearest, better);
    return other;
  }
  return ref;
}

dtPolyRef NavMesh::Impl::NearestAnywhere(const float* point, const float* halfExtent, float* nearest) const {
  if (!query) return 0;
  // The box that surely covers the whole mesh from `point`; widen toward it so a near hit stays cheap.
  float needed = 0.0f;
  for (int a = 0; a < 3; ++a)
    needed = std::max({needed, std::fabs(point[a] - boundsMin[a]), std::fabs(point[a] - boundsMax[a])});
  // The floor keeps a zero half size from staying zero when it is multiplied below.
  float ext[3] = {std::max(halfExtent[0], 0.01f), std::max(halfExtent[1], 0.01f), std::max(halfExtent[2], 0.01f)};
  for (;;) {
    if (dtPolyRef ref = NearestExact(point, ext, nearest)) return ref;
    if (ext[0] >= needed && ext[1] >= needed && ext[2] >= needed) return 0;
    // With a start of (2, 4, 2) and needed = 50 the boxes grow to (8, 16, 8), (32, 51, 32) and
    // (51, 51, 51). The cap lies above `needed`, so the test before it ends the loop once the
    // whole mesh has been covered.
    for (float& e : ext) e = std::min(e * 4.0f, needed + 1.0f);
  }
}

// Gives polygons connected through links the same number by flood fill, so reachability becomes a
// comparison of two integers. Run it after the last tile is added, because links also cross tile
// borders. Build creates no one-way connections, so following outgoing links is enough.
void NavMesh::Impl::LabelIslands() {
  island.assign(mesh->getMaxTiles(), {});
  // Through the const pointer the public getTile overload is chosen; the non-const one is private
  // in Detour.
  const dtNavMesh* nav = mesh;
  for (int t = 0; t < nav->getMaxTiles(); ++t) {
    const dtMeshTile* tile = nav->getTile(t);
    if (tile && tile->header) island[t].assign(tile->header->polyCount, -1);
  }
  int next = 0;
  std::vector<dtPolyRef> stack;
  for (int t = 0; t < nav->getMaxTiles(); ++t) {
    const dtMeshTile* tile = nav->getTile(t);
    if (!tile || !tile->header) continue;
    const dtPolyRef base = nav->getPolyRefBase(tile);
    for (int p = 0; p < tile->header->polyCount; ++p) {
      if (island[t][p] >= 0) continue;
      const int id = next++;
      island[t][p] = id;
      // The polygon index occupies the low bits of a reference, so it can be merged into the
      // tile's base reference.
      stack.assign(1, base | static_cast<dtPolyRef>(p));
      while (!stack.empty()) {
        const dtPolyRef ref = stack.back();
        stack.pop_back();
        const dtMeshTile* pt = nullptr;
        const dtPoly* poly = nullptr;
        nav->getTileAndPolyByRefUnsafe(ref, &pt, &poly);
        for (unsigned int l = poly->firstLink; l != DT_NULL_LINK; l = pt->links[l].next) {
          const dtPolyRef other = pt->links[l].ref;
          if (!other) continue;
          int& mark = island[nav->decodePolyIdTile(other)][nav->decodePolyIdPoly(other)];
          if (mark >= 0) continue;
          // Marked when pushed, not when popped, so a polygon with several neighbours enters the
          // stack once.
          mark = id;
          stack.push_back(other);
        }
      }
    }
  }
}

// Gives -1 for a null reference, a missing mesh or indices outside the table. The salt in the
// reference is not compared, so pass only references obtained from the current mesh.
int NavMesh::Impl::IslandOf(dtPolyRef ref) const {
  if (!ref || !mesh) return -1;
  const unsigned int t = mesh->decodePolyIdTile(ref), p = mesh->decodePolyIdPoly(ref);
  if (t >= island.size() || p >= island[t].size()) return -1;
  return island[t][p];
}

namespace {
// Keeps the polygon of one island closest to a point among those a box query touches.
struct IslandNearest final : dtPolyQuery {
  const NavMesh::Impl& impl;
  int islandId;
  const float* point;
  float bestDistSqr = FLT_MAX;
  dtPolyRef best = 0;
  float bestPoint[3] = {0, 0, 0};

  IslandNearest(const NavMesh::Impl& i, int id, const float* p) : impl(i), islandId(id), point(p) {}
  // Detour may deliver the polygons in several batches, so the best candidate is kept in the
  // members between calls.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      if (impl.IslandOf(refs[i]) != islandId) continue;
      float closest[3];
      if (dtStatusFailed(impl.query->closestPointOnPoly(refs[i], point, closest, nullptr))) continue;
      const float d = dtVdistSqr(point, closest);
      if (d < bestDistSqr) {
        bestDistSqr = d;
        best = refs[i];
        dtVcopy(bestPoint, closest);
      }
    }
  }
};
} // namespace

// Searches cubes of growing size around `point` and ignores polygons of other islands, however
// near. Returns 0 once a cube covering the whole mesh has turned up none of that island.
dtPolyRef NavMesh::Impl::NearestOnIsland(const float* point, int islandId, float* nearest) const {
  if (!query || islandId < 0) return 0;
  float needed = 0.0f;
  for (int a = 0; a < 3; ++a)
    needed = std::max({needed, std::fabs(point[a] - boundsMin[a]), std::fabs(point[a] - boundsMax[a])});
  float e = 2.0f;
  for (;;) {
    IslandNearest found(*this, islandId, point);
    const float ext[3] = {e, e, e};
    query->queryPolygons(point, ext, &filter, &found);
    if (found.best) {
      // Something nearer may lie just outside the box: look once more in a box that holds the whole sphere.
      const float d = std::sqrt(found.bestDistSqr);
      if (d > e) {
        const float all[3] = {d + 0.01f, d + 0.01f, d + 0.01f};
        // `found` keeps its first result, so this pass can only replace it with something closer.
        // A hit 2.5 away in the cube of half size 2 leads to a cube of 2.51.
        query->queryPolygons(point, all, &filter, &found);
      }
      dtVcopy(nearest, found.bestPoint);
      return found.best;
    }
    if (e >= needed) return 0;
    e = std::min(e * 4.0f, needed + 1.0f);
  }
}

// Keeps `goal` when it shares the start's island or the start has no label. Otherwise it picks the
// point of the start's island nearest to `wanted`, the raw request, since measuring from the
// snapped `goal` could favour a different shore.
dtPolyRef NavMesh::Impl::ReachableGoal(dtPolyRef startRef, dtPolyRef goalRef, const float* goal, const float* wanted,
                                       float* reachable) const {
  const int from = IslandOf(startRef);
  if (from < 0 || IslandOf(goalRef) == from) {
    dtVcopy(reachable, goal);
    return goalRef;
  }
  if (dtPolyRef ref = NearestOnIsland(wanted, from, reachable)) return ref;
  dtVcopy(reachable, goal);
  return goalRef;
}

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

bool NavMesh::IsEmpty() const { return impl_->mesh == nullptr; }

int NavMesh::TileCount() const {
  if (!impl_->mesh) return 0;
  const dtNavMesh* mesh = impl_->mesh;
  int count = 0;
  for (int i = 0; i < mesh->getMaxTiles(); ++i) {
    // The tile array is sized to a power of two, so slots without a header are unused and do not
    // count.
    const dtMeshTile* tile = mesh->getTile(i);
    if (tile && tile->header) ++count;
  }
  return count;
}

int NavMesh::PolygonCount() const {
  if (!impl_->mesh) return 0;
  const dtNavMesh* mesh = impl_->mesh;
  int count = 0;
  for (int i = 0; i < mesh->getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh->getTile(i);
    if (tile && tile->header) count += tile->header->polyCount;
  }
  return count;
}

void NavMesh::ForgetKeptBuilds() { Kept().Clear(); }

bool NavMesh::Build(const NavGeometry& geometry, const NavMeshDef& def) {
  impl_->Reset();
  ++serial_; // even a failed build frees the old mesh, and crowds must notice
  def_ = def;
  buildError_.clear();
  reused_ = false;
  auto fail = [this](std::string message) {
    impl_->Reset();
    buildError_ = "navigation mesh: " + std::move(message);
    return false;
  };

  if (!(def.cellSize > 0.0f) || !(def.cellHeight > 0.0f) || def.tileSize < 8 || !(def.agentHeight > 0.0f) ||
      def.agentRadius < 0.0f || def.agentMaxClimb < 0.0f)
    return fail("cell size, cell height and agent height must be positive, tile size at least 8 cells");
  if (std::string e = CheckTriangles("walkable", geometry.vertices, geometry.indices); !e.empty()) return fail(e);
  if (std::string e = CheckTriangles("obstacle", geometry.obstacleVertices, geometry.obstacleIndices); !e.empty())
    return fail(e);
  for (size_t i = 0; i < geometry.obstacleBoxes.size(); ++i) {
    const NavBox& b = geometry.obstacleBoxes[i];
    if (!Finite(b.center) || !Finite(b.halfExtents) || !std::isfinite(b.yaw) || b.halfExtents.x < 0 ||
        b.halfExtents.y < 0 || b.halfExtents.z < 0)
      return fail("obstacle box " + std::to_string(i) + " has a non-finite or negative size");
  }
  if (geometry.indices.empty()) return fail("no walkable triangles given");
  // Hands a tile's data to the mesh, which frees it from then on; frees it here when the mesh refuses it.
  auto addTile = [this](unsigned char* data, int size) {
    if (!dtStatusFailed(impl_->mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
    dtFree(data);
    return false;
  };
  // Detour queries, islands and bounds, once the tiles are in.
  auto finish = [&](const float* bmin, const float* bmax) {
    impl_->query = dtAllocNavMeshQuery();
    if (!impl_->query || dtStatusFailed(impl_->query->init(impl_->mesh, kQueryNodes)))
      return fail("Detour could not set up queries");
    impl_->filter.setIncludeFlags(kNavWalkableFlag);
    impl_->LabelIslands();
    rcVcopy(impl_->boundsMin, bmin);
    rcVcopy(impl_->boundsMax, bmax);
    return true;
  };
  if (const std::shared_ptr<const BuiltMesh> built = Kept().Find(geometry, def)) {
    impl_->mesh = dtAllocNavMesh();
    if (!impl_->mesh || dtStatusFailed(impl_->mesh->init(&built->params))) return fail("Detour could not set up the mesh");
    for (const std::vector<unsigned char>& tile : built->tiles) {
      auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
      if (!data) return fail("out of memory for a tile");
      std::memcpy(data, tile.data(), tile.size());
      if (!addTile(data, static_cast<int>(tile.size()))) return fail("Detour could not add a tile");
    }
    reused_ = true;
    return finish(built->bmin, built->bmax);
  }
  auto built = std::make_shared<BuiltMesh>();

  rcContext ctx(false);
  Soup soup;
  for (const glm::vec3& v : geometry.vertices) soup.verts.insert(soup.verts.end(), {v.x, v.y, v.z});
  for (uint32_t i : geometry.indices) soup.tris.push_back(static_cast<int>(i));
  const int walkableTris = static_cast<int>(geometry.indices.size() / 3);
  soup.areas.assign(walkableTris, RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, def.agentMaxSlope, soup.verts.data(), static_cast<int>(geometry.vertices.size()),
                          soup.tris.data(), walkableTris, soup.areas.data());
  const int marked = static_cast<int>(std::count(soup.areas.begin(), soup.areas.end(), RC_WALKABLE_AREA));
  if (marked == 0) {
    int facingDown = 0;
    for (int t = 0; t < walkableTris; ++t) {
      const float* a = &soup.verts[soup.tris[t * 3] * 3];
      const float* b = &soup.verts[soup.tris[t * 3 + 1] * 3];
      const float* c = &soup.verts[soup.tris[t * 3 + 2] * 3];
      const float ny = (b[2] - a[2]) * (c[0] - a[0]) - (b[0] - a[0]) * (c[2] - a[2]);
      if (ny < 0.0f) ++facingDown;
    }
    return fail("none of the " + std::to_string(walkableTris) + " walkable triangles is flat enough to walk on (" +
                std::to_string(facingDown) + " face downwards: clockwise seen from above?)");
  }
  // Walkable bounds fix the map's extent; obstacles only matter where they stand on it.
  for (const glm::vec3& v : geometry.vertices) {
    soup.bmin[0] = std::min(soup.bmin[0], v.x), soup.bmin[1] = std::min(soup.bmin[1], v.y), soup.bmin[2] = std::min(soup.bmin[2], v.z);
    soup.bmax[0] = std::max(soup.bmax[0], v.x), soup.bmax[1] = std::max(soup.bmax[1], v.y), soup.bmax[2] = std::max(soup.bmax[2], v.z);
  }
  const int base = static_cast<int>(geometry.vertices.size());
  for (const glm::vec3& v : geometry.obstacleVertices) {
    soup.verts.insert(soup.verts.end(), {v.x, v.y, v.z});
    soup.bmax[1] = std::max(soup.bmax[1], v.y);
  }
  for (uint32_t i : geometry.obstacleIndices) soup.tris.push_back(base + static_cast<int>(i));
  soup.areas.resize(soup.tris.size() / 3, RC_NULL_AREA);
  soup.bmin[1] -= def.agentMaxClimb + def.cellHeight;
  soup.bmax[1] += def.agentHeight + def.cellHeight;
  const int triCount = static_cast<int>(soup.tris.size() / 3);
  soup.triBounds.resize(static_cast<size_t>(triCount) * 4);
  for (int t = 0; t < triCount; ++t) {
    float* tb = &soup.triBounds[t * 4];
    tb[0] = tb[1] = FLT_MAX;
    tb[2] = tb[3] = -FLT_MAX;
    for (int k = 0; k < 3; ++k) {
      const float* v = &soup.verts[soup.tris[t * 3 + k] * 3];
      tb[0] = std::min(tb[0], v[0]), tb[1] = std::min(tb[1], v[2]);
      tb[2] = std::max(tb[2], v[0]), tb[3] = std::max(tb[3], v[2]);
    }
  }

  // Tiles: each is rasterized with a border wide enough for erosion, so neighbouring tiles meet seamlessly.
  int gridW = 0, gridH = 0;
  rcCalcGridSize(soup.bmin, soup.bmax, def.cellSize, &gridW, &gridH);
  const int ts = def.tileSize;
  const int tilesX = (gridW + ts - 1) / ts, tilesZ = (gridH + ts - 1) / ts;
  const float tileWorld = static_cast<float>(ts) * def.cellSize;
  // 32-bit polygon references share 22 bits between tile index and polygon index (the rest is a salt).
  const int tileBits = static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(tilesX * tilesZ))));
  if (tileBits > 14)
    return fail("the map needs " + std::to_string(tilesX * tilesZ) + " tiles; raise the tile size or the cell size");
  const int polyBits = 22 - tileBits;

  dtNavMeshParams params{};
  std::memcpy(params.orig, soup.bmin, sizeof(params.orig));
  params.tileWidth = tileWorld;
  params.tileHeight = tileWorld;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << polyBits;
  impl_->mesh = dtAllocNavMesh();
  if (!impl_->mesh || dtStatusFailed(impl_->mesh->init(&params))) return fail("Detour could not set up the mesh");

  rcConfig cfg{};
  cfg.cs = def.cellSize;
  cfg.ch = def.cellHeight;
  cfg.walkableSlopeAngle = def.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(def.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(def.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(def.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(def.maxEdgeLength / cfg.cs);
  cfg.maxSimplificationError = def.maxSimplificationError;
  cfg.minRegionArea = static_cast<int>(std::pow(def.minRegionSize / cfg.cs, 2.0f));
  cfg.mergeRegionArea = static_cast<int>(std::pow(def.mergeRegionSize / cfg.cs, 2.0f));
  cfg.maxVertsPerPoly = kMaxVertsPerPoly;
  cfg.tileSize = ts;
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = ts + cfg.borderSize * 2;
  cfg.height = ts + cfg.borderSize * 2;
  cfg.detailSampleDist = def.detailSampleDistance < 0.9f * cfg.cs ? 0.0f : def.detailSampleDistance;
  cfg.detailSampleMaxError = def.detailSampleMaxError;

  // Each tile is built from the shared, read-only input alone, so tiles are built on several threads at once
  // and handed to the mesh in the same order as one after another: the mesh is the same byte for byte.
  struct Tile {
    std::string error;             // why the build failed; empty when it did not
    unsigned char* data = nullptr; // Detour's tile, allocated by dtCreateNavMeshData; null: nothing walkable
    int size = 0;
  };
  auto buildTile = [&](int tx, int tz, Tile& out) {
    rcContext ctx(false);
    std::vector<int> tileTris;
    auto tileFail = [&out](std::string message) { out.error = std::move(message); };
    {
      const std::string where = " in tile (" + std::to_string(tx) + ", " + std::to_string(tz) + ")";
      rcConfig tc = cfg;
      const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
      tc.bmin[0] = soup.bmin[0] + tx * tileWorld - border;
      tc.bmin[1] = soup.bmin[1];
      tc.bmin[2] = soup.bmin[2] + tz * tileWorld - border;
      tc.bmax[0] = soup.bmin[0] + (tx + 1) * tileWorld + border;
      tc.bmax[1] = soup.bmax[1];
      tc.bmax[2] = soup.bmin[2] + (tz + 1) * tileWorld + border;

      tileTris.clear();
      bool anyWalkable = false;
      for (int t = 0; t < triCount; ++t) {
        const float* tb = &soup.triBounds[t * 4];
        if (tb[0] > tc.bmax[0] || tb[2] < tc.bmin[0] || tb[1] > tc.bmax[2] || tb[3] < tc.bmin[2]) continue;
        tileTris.push_back(t);
        anyWalkable = anyWalkable || soup.areas[t] != RC_NULL_AREA;
      }
      if (!anyWalkable) return;

      RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
      if (!solid || !rcCreateHeightfield(&ctx, *solid, tc.width, tc.height, tc.bmin, tc.bmax, tc.cs, tc.ch))
        return tileFail("out of memory for the height field" + where);
      for (int t : tileTris) {
        const int* tri = &soup.tris[t * 3];
        if (!rcRasterizeTriangle(&ctx, &soup.verts[tri[0] * 3], &soup.verts[tri[1] * 3], &soup.verts[tri[2] * 3],
                                 soup.areas[t], *solid, tc.walkableClimb))
          return tileFail("rasterization failed" + where);
      }
      rcFilterLowHangingWalkableObstacles(&ctx, tc.walkableClimb, *solid);
      rcFilterLedgeSpans(&ctx, tc.walkableHeight, tc.walkableClimb, *solid);
      rcFilterWalkableLowHeightSpans(&ctx, tc.walkableHeight, *solid);

      RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
      if (!chf || !rcBuildCompactHeightfield(&ctx, tc.walkableHeight, tc.walkableClimb, *solid, *chf))
        return tileFail("compacting the height field failed" + where);
      solid.reset();
      // Boxes are cut out before erosion, so the mesh keeps the agent radius from them as from any wall.
      for (const NavBox& box : geometry.obstacleBoxes) {
        const float c = std::cos(box.yaw), s = std::sin(box.yaw);
        float corners[12];
        const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        float minX = FLT_MAX, maxX = -FLT_MAX, minZ = FLT_MAX, maxZ = -FLT_MAX;
        for (int k = 0; k < 4; ++k) {
          const float lx = signs[k][0] * box.halfExtents.x, lz = signs[k][1] * box.halfExtents.z;
          corners[k * 3] = box.center.x + lx * c + lz * s;
          corners[k * 3 + 1] = box.center.y;
          corners[k * 3 + 2] = box.center.z - lx * s + lz * c;
          minX = std::min(minX, corners[k * 3]), maxX = std::max(maxX, corners[k * 3]);
          minZ = std::min(minZ, corners[k * 3 + 2]), maxZ = std::max(maxZ, corners[k * 3 + 2]);
        }
        if (minX > tc.bmax[0] || maxX < tc.bmin[0] || minZ > tc.bmax[2] || maxZ < tc.bmin[2]) continue;
        rcMarkConvexPolyArea(&ctx, corners, 4, box.center.y - box.halfExtents.y - def.agentMaxClimb,
                             box.center.y + box.halfExtents.y, RC_NULL_AREA, *chf);
      }
      if (!rcErodeWalkableArea(&ctx, tc.walkableRadius, *chf)) return tileFail("erosion failed" + where);
      if (!rcBuildDistanceField(&ctx, *chf)) return tileFail("distance field failed" + where);
      if (!rcBuildRegions(&ctx, *chf, tc.borderSize, tc.minRegionArea, tc.mergeRegionArea))
        return tileFail("region building failed" + where);

      RecastPtr<rcContourSet> contours(rcAllocContourSet());
      if (!contours || !rcBuildContours(&ctx, *chf, tc.maxSimplificationError, tc.maxEdgeLen, *contours))
        return tileFail("contour building failed" + where);
      if (contours->nconts == 0) return;
      RecastPtr<rcPolyMesh> poly(rcAllocPolyMesh());
      if (!poly || !rcBuildPolyMesh(&ctx, *contours, tc.maxVertsPerPoly, *poly))
        return tileFail("polygon building failed" + where);
      RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
      if (!detail || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, tc.detailSampleDist, tc.detailSampleMaxError, *detail))
        return tileFail("height detail failed" + where);
      if (poly->npolys == 0) return;
      if (poly->nverts >= 0xffff || poly->npolys > params.maxPolys)
        return tileFail("too many polygons" + where + "; lower the tile size");
      for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? kNavWalkableFlag : 0;

      dtNavMeshCreateParams create{};
      create.verts = poly->verts;
      create.vertCount = poly->nverts;
      create.polys = poly->polys;
      create.polyAreas = poly->areas;
      create.polyFlags = poly->flags;
      create.polyCount = poly->npolys;
      create.nvp = poly->nvp;
      create.detailMeshes = detail->meshes;
      create.detailVerts = detail->verts;
      create.detailVertsCount = detail->nverts;
      create.detailTris = detail->tris;
      create.detailTriCount = detail->ntris;
      create.walkableHeight = def.agentHeight;
      create.walkableRadius = def.agentRadius;
      create.walkableClimb = def.agentMaxClimb;
      create.tileX = tx;
      create.tileY = tz;
      create.tileLayer = 0;
      rcVcopy(create.bmin, poly->bmin);
      rcVcopy(create.bmax, poly->bmax);
      create.cs = tc.cs;
      create.ch = tc.ch;
      create.buildBvTree = true;
      unsigned char* data = nullptr;
      int dataSize = 0;
      if (!dtCreateNavMeshData(&create, &data, &dataSize)) return tileFail("Detour rejected the polygons" + where);
      out.data = data;
      out.size = dataSize;
    }
  };
  const int tileCount = tilesX * tilesZ;
  std::vector<Tile> tiles(static_cast<size_t>(tileCount));
  std::atomic<int> nextTile{0};
  auto work = [&] {
    for (int i = nextTile++; i < tileCount; i = nextTile++) buildTile(i % tilesX, i / tilesX, tiles[static_cast<size_t>(i)]);
  };
  const int threads =
      std::max(1, std::min({static_cast<int>(std::thread::hardware_concurrency()), kBuildThreads, tileCount}));
  {
    std::vector<std::jthread> helpers;
    for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
  }
  // In tile order, as the tiles were once built one by one: the first failure is the one reported.
  struct FreeLeft {
    std::vector<Tile>& tiles;
    ~FreeLeft() {
      for (Tile& t : tiles) dtFree(t.data);
    }
  } freeLeft{tiles};
  for (int tz = 0; tz < tilesZ; ++tz) {
    for (int tx = 0; tx < tilesX; ++tx) {
      Tile& tile = tiles[static_cast<size_t>(tz * tilesX + tx)];
      if (!tile.error.empty()) return fail(tile.error);
      if (!tile.data) continue;
      unsigned char* data = std::exchange(tile.data, nullptr);
      built->tiles.emplace_back(data, data + tile.size);
      if (!addTile(data, tile.size))
        return fail("Detour could not add a tile in tile (" + std::to_string(tx) + ", " + std::to_string(tz) + ")");
    }
  }

  if (PolygonCount() == 0) return fail("nothing walkable is left once the agent radius is kept from walls");
  if (!finish(soup.bmin, soup.bmax)) return false;
  built->geometry = geometry;
  built->def = def;
  built->params = params;
  rcVcopy(built->bmin, soup.bmin);
  rcVcopy(built->bmax, soup.bmax);
  Kept().Keep(std::move(built));
  return true;
}

std::optional<glm::vec3> NavMesh::FindNearestPoint(const glm::vec3& point, const glm::vec3& halfExtent) const {
  float nearest[3];
  if (!impl_->NearestExact(&point.x, &halfExtent.x, nearest)) return std::nullopt;
  const glm::vec3 found(nearest[0], nearest[1], nearest[2]);
  const glm::vec3 off = glm::abs(found - point);
  // Detour selects by polygon bounds and NearestExact may widen the box, so the point found can
  // lie outside the caller's limits. A half size of 2 with the nearest point 2.5 away in x gives
  // no result.
  if (off.x > halfExtent.x || off.y > halfExtent.y || off.z > halfExtent.z) return std::nullopt;
  return found;
}

std::optional<glm::vec3> NavMesh::FindNearestPointAnywhere(const glm::vec3& point) const {
  float nearest[3];
  // The search extent is only the starting size here, not a limit.
  if (!impl_->NearestAnywhere(&point.x, &def_.searchExtent.x, nearest)) return std::nullopt;
  return glm::vec3(nearest[0], nearest[1], nearest[2]);
}

// The start must be near the mesh, while the goal is snapped from any distance. An empty result
// means that no start or goal was found or that the search failed.
NavPath NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to) const {
  NavPath result;
  float start[3], snapped[3], end[3];
  const dtPolyRef startRef = impl_->NearestExact(&from.x, &def_.searchExtent.x, start);
  const dtPolyRef snappedRef = startRef ? impl_->NearestAnywhere(&to.x, &def_.searchExtent.x, snapped) : 0;
  if (!startRef || !snappedRef) return result;
  const dtPolyRef endRef = impl_->ReachableGoal(startRef, snappedRef, snapped, &to.x, end);

  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int count = 0;
  const dtStatus status = impl_->query->findPath(startRef, endRef, start, end, &impl_->filter, polys.data(), &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) return result;
  const bool reached = polys[count - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
  // The search stopped short, so the end moves onto the last polygon reached; otherwise the
  // straight path would aim beyond its corridor.
  if (!reached) impl_->query->closestPointOnPoly(polys[count - 1], end, end, nullptr);

  std::vector<float> corners(kMaxCorners * 3);
  int cornerCount = 0;
  impl_->query->findStraightPath(start, end, polys.data(), count, corners.data(), nullptr, nullptr, &cornerCount, kMaxCorners);
  for (int i = 0; i < cornerCount; ++i) result.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
  // "Complete" means `to` itself is on the mesh (within the search box) and the path gets there.
  const glm::vec3 onMesh(snapped[0], snapped[1], snapped[2]);
  const glm::vec3 off = glm::abs(onMesh - to);
  // A goal swapped for one on the start's island, or snapped from beyond the search extent, still
  // gives corners but is not complete.
  result.complete = reached && endRef == snappedRef && off.x <= def_.searchExtent.x && off.y <= def_.searchExtent.y &&
                    off.z <= def_.searchExtent.z;
  return result;
}

// Sums the segments in three dimensions, so slopes count; fewer than two corners give 0.
float NavMesh::PathLength(const NavPath& path) {
  float length = 0.0f;
  for (size_t i = 1; i < path.corners.size(); ++i) length += glm::distance(path.corners[i - 1], path.corners[i]);
  return length;
}

NavRayHit NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to) const {
  NavRayHit hit;
  float start[3];
  const dtPolyRef startRef = impl_->NearestExact(&from.x, &def_.searchExtent.x, start);
  if (!startRef) {
    // A start off the mesh counts as blocked at once, with the point left where it was.
    hit.hit = true;
    hit.fraction = 0.0f;
    hit.point = from;
    return hit;
  }
  float t = 0.0f, normal[3] = {0, 0, 0};
  dtPolyRef visited[256];
  int visitedCount = 0;
  impl_->query->raycast(startRef, start, &to.x, &impl_->filter, &t, normal, visited, &visitedCount, 256);
  // Detour reports a huge t when the ray reaches its end unobstructed, so a value up to 1 means a
  // wall was met.
  hit.hit = t <= 1.0f;
  hit.fraction = hit.hit ? t : 1.0f;
  const glm::vec3 s(start[0], start[1], start[2]);
  hit.point = s + (to - s) * hit.fraction;
  if (visitedCount > 0) {
    float h = hit.point.y;
    // The ray is traced horizontally, so the height comes from the last polygon crossed; if that
    // fails, the interpolated height stays.
    if (dtStatusSucceed(impl_->query->getPolyHeight(visited[visitedCount - 1], &hit.point.x, &h))) hit.point.y = h;
  }
  hit.normal = glm::vec3(normal[0], normal[1], normal[2]);
  return hit;
}

} // namespace fw
