// Builds the battle island into the scene: drawn ground, sea, trees and rocks (a handful of merged meshes, so a
// few draw calls), the terrain collider on layer 9, a box collider per tree and rock, and the marker objects.
//
// The object tree:
//   Island                 IslandTerrainMap (the island's data, navigation geometry included)
//     Ground               layer 9: MeshRenderer and MeshCollider (rays with mask 1 << 9 find the ground)
//     Water, Trees, Rocks  MeshRenderers (no collider: the sea floor is the ground under the water)
//     Obstacles            Obstacle_1 …: a BoxCollider per tree trunk and rock, layer 0
//     MovePoints           MovePoint_1 … MovePoint_N     opponents' wander points, on the ground
//     BossMovePoints       BossMovePoint_1 …             the boss's wander points
//     FountainSpots        FountainSpot_1 …              where healing fountains stand
//     PlayerStart          where the player's dinosaur starts
#pragma once

#include "content/terrain/IslandTerrain.h"

#include <memory>

namespace fw {
class Engine;
class GameObject;
} // namespace fw

namespace content {

inline constexpr int kTerrainLayer = 9;
inline constexpr const char* kMovePointPrefix = "MovePoint_";
inline constexpr const char* kBossMovePointPrefix = "BossMovePoint_";
inline constexpr const char* kFountainSpotPrefix = "FountainSpot_";

// Builds the island of `def` as a new scene root and returns it.
fw::GameObject& BuildIslandTerrain(fw::Engine& engine, const IslandTerrainDef& def = {});

// The island of the same definition, shared: built once per definition seed for the program's life.
std::shared_ptr<const IslandTerrain> SharedIslandTerrain(const IslandTerrainDef& def = {});

} // namespace content
