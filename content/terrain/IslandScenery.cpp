/*
 * Turns a terrain definition into scene objects, with two program-long caches so that repeated
 * islands share their data. BuildIslandTerrain finds the terrain in one cache by the definition's
 * values, then its meshes in the other by the terrain's address, and hangs renderers, colliders
 * and named markers under a new root. The objects are made anew on each call, while the terrain,
 * drawing meshes and collision mesh are shared and const.
 */
#include "content/terrain/IslandScenery.h"

#include "content/terrain/IslandTerrainMap.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/view/MeshRenderer.h"

#include <map>
#include <string>
#include <tuple>

namespace content {

namespace {

struct SharedMeshes {
  std::shared_ptr<const fw::MeshData> ground, water, trees, rocks;
  std::shared_ptr<const fw::CollisionMesh> groundCollision;
};

// Drawing and collision meshes are the same for every copy of an island: made once per definition (the
// collision mesh's search tree then too).
const SharedMeshes& MeshesFor(const std::shared_ptr<const IslandTerrain>& terrain) {
  // The bare address can serve as key because SharedIslandTerrain's cache holds its terrains until
  // the program ends, so an address is not reused for another island. Later insertions do not move
  // a std::map's entries, so the returned reference stays valid.
  static std::map<const IslandTerrain*, SharedMeshes> cache;
  SharedMeshes& m = cache[terrain.get()];
  // An empty ground pointer marks an entry that operator[] has just made; it stands for all five
  // members, which are filled together.
  if (!m.ground) {
    m.ground = std::make_shared<const fw::MeshData>(terrain->GroundMesh());
    m.water = std::make_shared<const fw::MeshData>(terrain->WaterMesh());
    m.trees = std::make_shared<const fw::MeshData>(terrain->TreeMesh());
    m.rocks = std::make_shared<const fw::MeshData>(terrain->RockMesh());
    std::vector<glm::vec3> positions;
    std::vector<uint32_t> indices;
    terrain->GroundTriangles(&positions, &indices);
    m.groundCollision = fw::MakeCollisionMesh(std::move(positions), std::move(indices), "the island's ground");
  }
  return m;
}

// Returns the new renderer so that the caller can still change its material, such as turning
// shadow casting off.
fw::MeshRenderer& Draw(fw::GameObject& object, std::shared_ptr<const fw::MeshData> mesh) {
  auto& r = object.AddComponent<fw::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material.vertexColours = true;
  return r;
}

void Markers(fw::Engine& engine, fw::GameObject& root, const char* group, const char* prefix,
             const std::vector<glm::vec3>& points) {
  fw::GameObject& parent = engine.CreateObject(group, &root);
  // Names count from 1 in the order of the list, so points[0] of the move points becomes
  // MovePoint_1.
  for (size_t i = 0; i < points.size(); ++i)
    engine.CreateObject(prefix + std::to_string(i + 1), &parent).transform().SetLocalPosition(points[i]);
}

// Two definitions share an island when these values are equal. A field that shapes the terrain
// must be listed here, or definitions differing only in it would get the same island.
auto Key(const IslandTerrainDef& d) {
  return std::make_tuple(d.seed, d.size, d.cells, d.waterLevel, d.islandRadius, d.beachHeight, d.hillHeight, d.clearings,
                         d.trees, d.bushes, d.rocks, d.movePoints, d.bossMovePoints, d.fountainSpots);
}

} // namespace

std::shared_ptr<const IslandTerrain> SharedIslandTerrain(const IslandTerrainDef& def) {
  static std::map<decltype(Key(def)), std::shared_ptr<const IslandTerrain>> cache;
  auto& slot = cache[Key(def)];
  if (!slot) slot = std::make_shared<const IslandTerrain>(def);
  return slot;
}

fw::GameObject& BuildIslandTerrain(fw::Engine& engine, const IslandTerrainDef& def) {
  fw::Engine::BuildScope scope(engine);
  const std::shared_ptr<const IslandTerrain> terrain = SharedIslandTerrain(def);
  const SharedMeshes& meshes = MeshesFor(terrain);

  fw::GameObject& root = engine.CreateObject("Island");
  root.AddComponent<IslandTerrainMap>().terrain = terrain;

  fw::GameObject& ground = engine.CreateObject("Ground", &root);
  ground.layer = kTerrainLayer;
  // The ground receives shadows without casting any: the renderer's cheaper shadow path (its hills are
  // gentle enough not to need self-shadowing).
  Draw(ground, meshes.ground).material.castShadows = false;
  ground.AddComponent<fw::MeshCollider>().SetMesh(meshes.groundCollision);

  fw::GameObject& water = engine.CreateObject("Water", &root);
  fw::MeshRenderer& sea = Draw(water, meshes.water);
  sea.material.castShadows = false;
  Draw(engine.CreateObject("Trees", &root), meshes.trees);
  Draw(engine.CreateObject("Rocks", &root), meshes.rocks);

  fw::GameObject& obstacles = engine.CreateObject("Obstacles", &root);
  int n = 0;
  for (const TerrainObstacle& o : terrain->obstacles()) {
    fw::GameObject& block = engine.CreateObject("Obstacle_" + std::to_string(++n), &obstacles);
    block.transform().SetLocalPosition(o.box.center);
    block.transform().SetLocalRotation(glm::angleAxis(o.box.yaw, glm::vec3(0, 1, 0)));
    // The terrain stores half extents and the collider takes the full size: a half width of 1.6
    // becomes a side of 3.2.
    block.AddComponent<fw::BoxCollider>().size = 2.0f * o.box.halfExtents;
  }

  Markers(engine, root, "MovePoints", kMovePointPrefix, terrain->movePoints());
  Markers(engine, root, "BossMovePoints", kBossMovePointPrefix, terrain->bossMovePoints());
  Markers(engine, root, "FountainSpots", kFountainSpotPrefix, terrain->fountainSpots());
  engine.CreateObject("PlayerStart", &root).transform().SetLocalPosition(terrain->playerStart());
  return root;
}

} // namespace content
