// The battle island: a deterministic height field with faceted hills, a sandy beach sloping into the sea, a
// few flat clearings, scattered trees and rocks, and the marker points the battle needs (wander points of the
// opponents and the boss, fountain spots, the player's start).
//
// Everything follows from the definition: the same seed gives the same heights, scenery and markers on every
// machine (the island has its own generator; the game's random source is not touched). World units, +Y up, the
// island centred on the origin; the sea surface is at `waterLevel`.
#pragma once

#include "platform/nav/NavGeometry.h"
#include "platform/render/MeshData.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace content {

struct IslandTerrainDef {
  uint32_t seed = 7;
  float size = 200.0f;          // edge of the square map (the sea fills the corners)
  int cells = 64;               // grid cells along an edge
  float waterLevel = 0.0f;
  float islandRadius = 84.0f;   // the coast lies about this far from the centre
  float beachHeight = 1.2f;     // land below this height above the sea is sand
  float hillHeight = 11.0f;
  int clearings = 4;            // besides the central one
  int trees = 110;
  int bushes = 70;
  int rocks = 45;
  int movePoints = 16;          // enough for ten wandering opponents to spread out
  int bossMovePoints = 6;
  // No wander point (opponents also appear on them) lies this near the player's start: farther than any
  // opponent reaches with its body or its sensing rays (about 5), so that none appears touching the player.
  float startClearance = 8.0f;
  int fountainSpots = 3;
};

struct TerrainClearing {
  glm::vec2 centre{0.0f}; // x, z
  float radius = 10.0f;
  float height = 2.0f;
};

// Scenery near one place, in two models: as seen near, and lighter for the distance. Vertices relative to
// `centre` (on the sea's level).
struct SceneryTile {
  glm::vec3 centre{0.0f};
  fw::MeshData near, far;
};

// A tree or a rock: what blocks walking, and what the scenery mesh draws there.
struct TerrainObstacle {
  enum class Kind { Pine, Broadleaf, Rock };
  Kind kind = Kind::Pine;
  glm::vec3 position{0.0f}; // on the ground
  float scale = 1.0f;
  float yaw = 0.0f;         // radians
  fw::NavBox box{};         // the solid part (trunk, rock body), world units
};

class IslandTerrain {
public:
  explicit IslandTerrain(const IslandTerrainDef& def = {});

  const IslandTerrainDef& def() const { return def_; }
  // The ground's height at (x, z), on the same triangles the mesh and the collider use; the sea floor
  // outside the map's square.
  float Height(float x, float z) const;
  glm::vec3 Normal(float x, float z) const;
  // Dry ground (at least a little above the sea).
  bool IsLand(float x, float z) const;

  const std::vector<TerrainClearing>& clearings() const { return clearings_; }
  const std::vector<TerrainObstacle>& obstacles() const { return obstacles_; }
  const std::vector<glm::vec3>& movePoints() const { return movePoints_; }
  const std::vector<glm::vec3>& bossMovePoints() const { return bossMovePoints_; }
  const std::vector<glm::vec3>& fountainSpots() const { return fountainSpots_; }
  glm::vec3 playerStart() const { return playerStart_; }
  // Where the bushes stand (scenery only: they block nothing).
  const std::vector<glm::vec3>& bushes() const { return bushes_; }

  // The grid as triangles (shared corners), counter-clockwise seen from above: for the collider.
  void GroundTriangles(std::vector<glm::vec3>* positions, std::vector<uint32_t>* indices) const;
  // Navigation: the dry ground triangles as walkable, trees and rocks as obstacle boxes.
  fw::NavGeometry Navigation() const;

  // Meshes for drawing: the faceted, coloured ground; the sea surface; trees and bushes; rocks.
  fw::MeshData GroundMesh() const;
  fw::MeshData WaterMesh() const;
  fw::MeshData TreeMesh() const;
  // The trees and bushes by square tiles of `tile` metres (each where it stands), with the lighter models.
  std::vector<SceneryTile> TreeTiles(float tile) const;
  fw::MeshData RockMesh() const;

private:
  float Field(float x, float z) const;      // the height function the grid samples
  float RawField(float x, float z) const;   // the same without the clearings' flattening
  float GridHeight(int i, int j) const { return heights_[size_t(j) * size_t(def_.cells + 1) + size_t(i)]; }
  glm::vec3 GridPoint(int i, int j) const;
  void PlaceClearings(uint64_t& rng);
  void PlaceMarkers(uint64_t& rng);
  void PlaceScenery(uint64_t& rng);
  bool Open(glm::vec2 p, float margin) const; // away from obstacles and markers
  // Each tree and bush in a fixed order: where it stands and its models in world space (the far one empty
  // unless asked for).
  using TreeVisit = std::function<void(glm::vec3 at, const fw::MeshData& near, const fw::MeshData& far)>;
  void ForEachTree(bool withFar, const TreeVisit& visit) const;

  IslandTerrainDef def_;
  float cell_ = 1.0f;
  std::vector<float> heights_;
  std::vector<TerrainClearing> clearings_;
  std::vector<TerrainObstacle> obstacles_;
  std::vector<glm::vec3> movePoints_, bossMovePoints_, fountainSpots_, bushes_;
  glm::vec3 playerStart_{0.0f};
};

} // namespace content
