// The battle island: the same seed gives the same island; the markers the battle needs are there, on dry
// ground and clear of trees and rocks; the ground the physics sees (layer 9) is where the height function says;
// the navigation geometry is the dry ground with the obstacles cut out.
#include "content/terrain/IslandScenery.h"
#include "content/terrain/IslandTerrain.h"
#include "content/terrain/IslandTerrainMap.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace content;

namespace {

TEST(IslandTerrainTest, TheSameSeedGivesTheSameIslandAndAnotherSeedAnother) {
  const IslandTerrain a({.seed = 7}), b({.seed = 7}), c({.seed = 8});
  int differ = 0;
  for (float x = -90.0f; x <= 90.0f; x += 7.3f)
    for (float z = -90.0f; z <= 90.0f; z += 7.3f) {
      EXPECT_EQ(a.Height(x, z), b.Height(x, z));
      differ += std::abs(a.Height(x, z) - c.Height(x, z)) > 0.05f;
    }
  EXPECT_GT(differ, 50);
  ASSERT_EQ(a.obstacles().size(), b.obstacles().size());
  for (size_t i = 0; i < a.obstacles().size(); ++i) EXPECT_EQ(a.obstacles()[i].position, b.obstacles()[i].position);
  EXPECT_EQ(a.movePoints(), b.movePoints());
  EXPECT_EQ(a.bossMovePoints(), b.bossMovePoints());
  EXPECT_EQ(a.fountainSpots(), b.fountainSpots());
}

// The tiles hold the same trees as the whole mesh, each where it stands, and their far models are lighter but
// fill about the same space.
TEST(IslandTerrainTest, TreeTilesHoldEveryTreeWithALighterFarModelInItsPlace) {
  const IslandTerrain island({.seed = 7});
  const fw::MeshData whole = island.TreeMesh();
  const float tile = 12.0f;
  size_t nearTriangles = 0, farTriangles = 0;
  for (const SceneryTile& t : island.TreeTiles(tile)) {
    ASSERT_FALSE(t.near.positions.empty());
    ASSERT_FALSE(t.far.positions.empty());
    nearTriangles += t.near.indices.size() / 3;
    farTriangles += t.far.indices.size() / 3;
    glm::vec3 nearLo(1e9f), nearHi(-1e9f), farLo(1e9f), farHi(-1e9f);
    for (glm::vec3 p : t.near.positions) nearLo = glm::min(nearLo, p), nearHi = glm::max(nearHi, p);
    for (glm::vec3 p : t.far.positions) farLo = glm::min(farLo, p), farHi = glm::max(farHi, p);
    // A tree stands inside its tile (its crown may reach a few metres over the edge).
    EXPECT_LE(std::max(std::abs(nearLo.x), std::abs(nearHi.x)), 0.5f * tile + 4.0f);
    EXPECT_LE(std::max(std::abs(nearLo.z), std::abs(nearHi.z)), 0.5f * tile + 4.0f);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(farLo[k], nearLo[k], 0.6f) << "axis " << k;
      EXPECT_NEAR(farHi[k], nearHi[k], 0.6f) << "axis " << k;
    }
  }
  EXPECT_EQ(nearTriangles, whole.indices.size() / 3) << "every tree, once";
  EXPECT_LT(farTriangles * 2, nearTriangles) << "the far models should be well under half the triangles";
}

TEST(IslandTerrainTest, AnIslandWithHillsABeachAndTheSeaAtTheEdge) {
  const IslandTerrain t;
  const IslandTerrainDef& d = t.def();
  float highest = -100.0f;
  for (float x = -80.0f; x <= 80.0f; x += 2.0f)
    for (float z = -80.0f; z <= 80.0f; z += 2.0f) highest = std::max(highest, t.Height(x, z));
  EXPECT_GT(highest, d.waterLevel + 6.0f) << "hills";
  // Every way out from the centre ends in the sea, passing over sand near the water.
  for (int k = 0; k < 12; ++k) {
    const float a = 6.2831853f * float(k) / 12.0f;
    const glm::vec2 dir(std::cos(a), std::sin(a));
    EXPECT_LT(t.Height(99.0f * dir.x, 99.0f * dir.y), d.waterLevel) << k;
    bool beach = false;
    for (float r = 40.0f; r < 100.0f; r += 0.5f) {
      const float h = t.Height(r * dir.x, r * dir.y) - d.waterLevel;
      beach = beach || (h > 0.0f && h < d.beachHeight);
    }
    EXPECT_TRUE(beach) << k;
  }
  // The clearings are flat and free of trees and rocks.
  ASSERT_EQ(t.clearings().size(), size_t(d.clearings + 1));
  for (const TerrainClearing& c : t.clearings()) {
    EXPECT_NEAR(t.Height(c.centre.x + 0.5f * c.radius, c.centre.y), c.height, 0.05f);
    for (const TerrainObstacle& o : t.obstacles())
      EXPECT_GT(glm::distance(glm::vec2(o.position.x, o.position.z), c.centre), c.radius);
  }
  EXPECT_EQ(int(t.obstacles().size()), d.trees + d.rocks);
}

TEST(IslandTerrainTest, MarkersStandOnDryGroundClearOfObstacles) {
  const IslandTerrain t;
  const IslandTerrainDef& d = t.def();
  EXPECT_EQ(int(t.movePoints().size()), d.movePoints);
  EXPECT_EQ(int(t.bossMovePoints().size()), d.bossMovePoints);
  EXPECT_EQ(int(t.fountainSpots().size()), d.fountainSpots);
  std::vector<glm::vec3> all = t.movePoints();
  all.insert(all.end(), t.bossMovePoints().begin(), t.bossMovePoints().end());
  all.insert(all.end(), t.fountainSpots().begin(), t.fountainSpots().end());
  all.push_back(t.playerStart());
  for (const glm::vec3& m : all) {
    EXPECT_NEAR(m.y, t.Height(m.x, m.z), 1e-4f);
    EXPECT_GT(m.y, d.waterLevel + d.beachHeight);
    for (const TerrainObstacle& o : t.obstacles()) {
      const glm::vec2 off(m.x - o.box.center.x, m.z - o.box.center.z);
      EXPECT_GT(glm::length(off), glm::length(glm::vec2(o.box.halfExtents.x, o.box.halfExtents.z)));
    }
  }
  // Opponents' wander points spread over the island rather than bunching up.
  float spread = 0.0f;
  for (const glm::vec3& m : t.movePoints()) spread = std::max(spread, glm::length(glm::vec2(m.x, m.z)));
  EXPECT_GT(spread, 30.0f);
}

// Opponents appear on their wander points: on any island none lies where one would appear on the player.
TEST(IslandTerrainTest, NoWanderPointNearThePlayersStartOnAnyIsland) {
  for (uint32_t seed : {1u, 2u, 3u, 7u, 11u, 42u}) {
    IslandTerrainDef d;
    d.seed = seed;
    const IslandTerrain t(d);
    EXPECT_EQ(int(t.movePoints().size()), d.movePoints) << "seed " << seed;
    EXPECT_EQ(int(t.bossMovePoints().size()), d.bossMovePoints) << "seed " << seed;
    const glm::vec3 start = t.playerStart();
    for (const auto* points : {&t.movePoints(), &t.bossMovePoints()})
      for (const glm::vec3& m : *points)
        EXPECT_GT(glm::length(glm::vec2(m.x - start.x, m.z - start.z)), d.startClearance) << "seed " << seed;
  }
}

TEST(IslandTerrainTest, NavigationIsTheDryGroundWithTheObstaclesCutOut) {
  const IslandTerrain t;
  const fw::NavGeometry nav = t.Navigation();
  ASSERT_FALSE(nav.indices.empty());
  EXPECT_EQ(nav.indices.size() % 3, 0u);
  EXPECT_EQ(nav.obstacleBoxes.size(), t.obstacles().size());
  for (size_t i = 0; i + 2 < nav.indices.size(); i += 3) {
    const glm::vec3 a = nav.vertices[nav.indices[i]], b = nav.vertices[nav.indices[i + 1]], c = nav.vertices[nav.indices[i + 2]];
    EXPECT_GT(std::min({a.y, b.y, c.y}), t.def().waterLevel);
    ASSERT_GT(glm::cross(b - a, c - a).y, 0.0f) << "walkable faces wind counter-clockwise seen from above";
  }
}

class IslandSceneTest : public ::testing::Test {
protected:
  fw::Engine engine;
  fw::PhysicsWorld physics{engine};
};

TEST_F(IslandSceneTest, MarkersExistAndTheGroundRayFindsTheTerrainUnderThem) {
  fw::GameObject& island = BuildIslandTerrain(engine);
  engine.RunFrame(0.02f);
  const IslandTerrain& t = *island.GetComponent<IslandTerrainMap>()->terrain;
  struct Group {
    const char* parent;
    const char* prefix;
    size_t count;
  };
  for (const Group& g : {Group{"MovePoints", kMovePointPrefix, t.movePoints().size()},
                         Group{"BossMovePoints", kBossMovePointPrefix, t.bossMovePoints().size()},
                         Group{"FountainSpots", kFountainSpotPrefix, t.fountainSpots().size()}}) {
    fw::GameObject* parent = island.Find(g.parent);
    ASSERT_NE(parent, nullptr) << g.parent;
    ASSERT_EQ(parent->childCount(), g.count);
    for (size_t i = 0; i < g.count; ++i) {
      const std::string name = g.prefix + std::to_string(i + 1);
      fw::GameObject* marker = engine.Find(name);
      ASSERT_NE(marker, nullptr) << name;
      const glm::vec3 p = marker->transform().position();
      fw::RaycastHit hit;
      ASSERT_TRUE(fw::Physics::Raycast(p + glm::vec3(0, 50, 0), {0, -1, 0}, fw::Physics::kInfinity, 1 << kTerrainLayer, &hit)) << name;
      ASSERT_NE(hit.object.get(), nullptr);
      EXPECT_EQ(hit.object.get()->layer, kTerrainLayer);
      EXPECT_EQ(hit.object.get()->name, "Ground");
      EXPECT_NEAR(hit.point.y, p.y, 0.02f) << name;
      EXPECT_GT(hit.normal.y, 0.5f);
    }
  }
  // The height function and the collider agree everywhere, not only at the markers.
  for (float x = -85.0f; x <= 85.0f; x += 11.7f)
    for (float z = -85.0f; z <= 85.0f; z += 9.1f) {
      fw::RaycastHit hit;
      ASSERT_TRUE(fw::Physics::Raycast({x, 60.0f, z}, {0, -1, 0}, fw::Physics::kInfinity, 1 << kTerrainLayer, &hit));
      EXPECT_NEAR(hit.point.y, t.Height(x, z), 0.02f) << x << "," << z;
    }
  // Only layer 9 holds the ground (the centre is a clearing: nothing else stands there); trees and rocks block
  // on the default layer.
  EXPECT_FALSE(fw::Physics::Raycast({0, 60, 0}, {0, -1, 0}, fw::Physics::kInfinity, ~(1 << kTerrainLayer)));
  const TerrainObstacle& tree = t.obstacles().front();
  fw::RaycastHit hit;
  const glm::vec3 from = tree.box.center + glm::vec3(0.0f, 0.0f, 10.0f);
  ASSERT_TRUE(fw::Physics::Raycast(from, {0, 0, -1}, 20.0f, 1 << 0, &hit));
  EXPECT_EQ(hit.object.get()->parent()->name, "Obstacles");
}

} // namespace
