#include "platform/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

namespace fw {
namespace {

// A 40 x 40 floor around the origin with a 6 x 6 block in its middle, given either as a box or as a mesh.
enum class BlockKind { Box, Triangles };

void AddBlockTriangles(NavGeometry& g, glm::vec3 lo, glm::vec3 hi) {
  // Corners 0 to 3 are the bottom ring and 4 to 7 the same ring at the top, so corner i + 4 sits
  // above corner i. The index list below depends on this order.
  const std::vector<glm::vec3> p = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                                    {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
  // Two triangles for the top, then two for each of the four sides; the underside is left open.
  // The top is wound 4, 7, 6 so that it faces up.
  g.AddObstacle(p, {4, 7, 6, 4, 6, 5, 0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7});
}

NavGeometry FloorWithBlock(BlockKind kind) {
  NavGeometry g;
  g.AddWalkableRect(-20, -20, 20, 20, 0);
  if (kind == BlockKind::Box)
    g.AddObstacleBox({.center = {0, 1, 0}, .halfExtents = {3, 1, 3}});
  else
    AddBlockTriangles(g, {-3, 0, -3}, {3, 2, 3});
  return g;
}

// Shortest distance in the ground plane from the block's centre square (half size 3) to the segment a-b.
float SegmentClearance(glm::vec3 a, glm::vec3 b) {
  // Samples 201 evenly spaced points, both ends included, so the result is approximate: on a
  // 24-unit segment the samples are 0.12 apart.
  float best = 1e9f;
  for (int i = 0; i <= 200; ++i) {
    const glm::vec3 p = a + (b - a) * (static_cast<float>(i) / 200.0f);
    // Clamping at 0 makes a point inside the square count as distance 0. For p at x = 5, z = 4, dx
    // is 2 and dz is 1, giving about 2.24.
    const float dx = std::max(std::fabs(p.x) - 3.0f, 0.0f), dz = std::max(std::fabs(p.z) - 3.0f, 0.0f);
    best = std::min(best, std::hypot(dx, dz));
  }
  return best;
}

class NavMeshBlock : public ::testing::TestWithParam<BlockKind> {};

TEST_P(NavMeshBlock, PathGoesAroundTheBlockKeepingTheAgentRadius) {
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(FloorWithBlock(GetParam()))) << mesh.BuildError();
  const NavPath path = mesh.FindPath({-12, 0, 0.5f}, {12, 0, -0.5f});
  ASSERT_TRUE(path.complete);
  // Start, at least one turn and end make three corners. Stopping here also keeps front() and
  // back() off an empty list.
  ASSERT_GE(path.corners.size(), 3u) << "a straight line would cross the block";
  EXPECT_NEAR(path.corners.front().x, -12, 0.1f);
  EXPECT_NEAR(path.corners.back().x, 12, 0.1f);
  for (size_t i = 1; i < path.corners.size(); ++i)
    EXPECT_GT(SegmentClearance(path.corners[i - 1], path.corners[i]), 0.8f) << "segment " << i;
  // Around a 6-wide block with 1 of clearance: longer than straight, far shorter than a detour.
  EXPECT_GT(NavMesh::PathLength(path), 24.5f);
  // Turning at (-4, 4) and (4, 4) gives about 8.7 + 8 + 9.2 = 25.9, inside both bounds.
  EXPECT_LT(NavMesh::PathLength(path), 30.0f);
}

// (A block given as a mesh of its surfaces may keep a walkable pocket inside; boxes never do.)
TEST(NavMesh, NearestPointToTheInsideOfABoxIsOnItsRim) {
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(FloorWithBlock(BlockKind::Box))) << mesh.BuildError();
  // The closest ground is at z = 4, which is 3.5 away from this point.
  EXPECT_FALSE(mesh.FindNearestPoint({0, 0, 0.5f}).has_value()) << "the default box reaches 2 units only";
  const auto rim = mesh.FindNearestPointAnywhere({0.5f, 1, 0});
  ASSERT_TRUE(rim.has_value());
  // The larger of |x| and |z| is 4 along the whole square rim, so the check holds whichever side
  // is chosen.
  EXPECT_NEAR(std::max(std::fabs(rim->x), std::fabs(rim->z)), 4.0f, 0.4f) << "block half size 3 + radius 1";
  EXPECT_NEAR(rim->y, 0.0f, 0.3f);
  const auto onFloor = mesh.FindNearestPoint({10, 0.5f, 10});
  ASSERT_TRUE(onFloor.has_value());
  EXPECT_NEAR(glm::distance(*onFloor, glm::vec3(10, 0, 10)), 0.0f, 0.3f);
}

TEST_P(NavMeshBlock, RaycastStopsAtTheBlock) {
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(FloorWithBlock(GetParam()))) << mesh.BuildError();
  const NavRayHit blocked = mesh.Raycast({-12, 0, 0}, {12, 0, 0});
  EXPECT_TRUE(blocked.hit);
  // The block's face at -3 less the radius of 1.
  EXPECT_NEAR(blocked.point.x, -4.0f, 0.4f);
  EXPECT_LT(blocked.normal.x, -0.9f);
  const NavRayHit clear = mesh.Raycast({-12, 0, 10}, {12, 0, 10});
  EXPECT_FALSE(clear.hit);
  // Without a hit, the point is the end of the ray.
  EXPECT_NEAR(clear.point.x, 12.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(BoxOrMesh, NavMeshBlock, ::testing::Values(BlockKind::Box, BlockKind::Triangles));

TEST(NavMesh, RotatedBoxBlocksItsOwnFootprint) {
  NavGeometry g;
  g.AddWalkableRect(-20, -20, 20, 20, 0);
  // A long thin wall turned 90 degrees: it now runs along z, so it blocks a path along x.
  g.AddObstacleBox({.center = {0, 1, 0}, .halfExtents = {12, 1, 0.5f}, .yaw = 1.5707963f});
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(g)) << mesh.BuildError();
  EXPECT_TRUE(mesh.Raycast({-8, 0, 0}, {8, 0, 0}).hit);
  // Runs parallel to the turned wall, 8 units to its side. Unturned, the box would cover this
  // start point.
  EXPECT_FALSE(mesh.Raycast({-8, 0, 0}, {-8, 0, 8}).hit);
  // The wall ends at z = 12, so the path must swing out to about 13 and back, roughly 32 units in
  // all.
  EXPECT_GT(NavMesh::PathLength(mesh.FindPath({-8, 0, 0}, {8, 0, 0})), 16.0f + 10.0f);
}

TEST(NavMesh, UnreachableIslandGivesPartialPathToTheNearestEdge) {
  NavGeometry g;
  g.AddWalkableRect(-20, -10, 0, 10, 0);
  g.AddWalkableRect(4, -5, 14, 5, 0); // across a 4-unit gap
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(g)) << mesh.BuildError();
  const NavPath path = mesh.FindPath({-15, 0, 3}, {9, 0, 1});
  EXPECT_FALSE(path.complete);
  ASSERT_FALSE(path.corners.empty());
  // The goal is at z = 1, so the closest reachable point is straight across the gap from it, at
  // about (-1, 1).
  EXPECT_NEAR(path.corners.back().x, -1.0f, 0.4f) << "edge at 0, eroded by the radius";
  EXPECT_NEAR(path.corners.back().z, 1.0f, 0.5f);
}

TEST(NavMesh, TiledMeshJoinsAcrossTiles) {
  NavGeometry g;
  g.AddWalkableRect(-100, -100, 100, 100, 0);
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(g)) << mesh.BuildError();
  EXPECT_GT(mesh.TileCount(), 20);
  const NavPath path = mesh.FindPath({-95, 0, -95}, {95, 0, 95});
  EXPECT_TRUE(path.complete);
  // Both axes span 190, so the diagonal is about 268.7; a detour at tile borders would lengthen
  // it.
  EXPECT_NEAR(NavMesh::PathLength(path), std::sqrt(2.0f) * 190.0f, 1.0f) << "a straight line over many tiles";
}

// A scene loaded again builds the same geometry again: the mesh comes from the earlier build, its own copy,
// and anything different (ground, an obstacle, a setting) is built afresh.
TEST(NavMesh, AnIdenticalBuildIsTakenFromTheLastOnesAndStandsOnItsOwn) {
  NavGeometry g;
  g.AddWalkableRect(-70, -30, 70, 30, 0); // several tiles
  g.AddObstacleBox({.center = {13.25f, 1, -4.5f}, .halfExtents = {2, 1, 9}}); // found in no other test
  auto first = std::make_unique<NavMesh>();
  ASSERT_TRUE(first->Build(g)) << first->BuildError();
  EXPECT_FALSE(first->Reused());
  const NavPath built = first->FindPath({-60, 0, 0}, {60, 0, 0});

  NavMesh again;
  ASSERT_TRUE(again.Build(g)) << again.BuildError();
  EXPECT_TRUE(again.Reused());
  EXPECT_EQ(again.TileCount(), first->TileCount());
  EXPECT_EQ(again.PolygonCount(), first->PolygonCount());
  first.reset(); // frees its tiles; the copy keeps its own
  const NavPath path = again.FindPath({-60, 0, 0}, {60, 0, 0});
  EXPECT_TRUE(path.complete);
  ASSERT_EQ(path.corners.size(), built.corners.size());
  for (size_t i = 0; i < path.corners.size(); ++i) EXPECT_EQ(path.corners[i], built.corners[i]) << "corner " << i;
  EXPECT_TRUE(again.Raycast({13.25f, 0, -20}, {13.25f, 0, 10}).hit) << "the box is in the copy";

  NavGeometry moved = g;
  moved.obstacleBoxes[0].center.z += 20.0f;
  NavMesh other;
  ASSERT_TRUE(other.Build(moved)) << other.BuildError();
  EXPECT_FALSE(other.Reused());
  EXPECT_FALSE(other.Raycast({13.25f, 0, -20}, {13.25f, 0, 0}).hit);
  NavMeshDef wider;
  wider.agentRadius = 2.0f;
  ASSERT_TRUE(other.Build(g, wider)) << other.BuildError();
  EXPECT_FALSE(other.Reused());
  EXPECT_TRUE(again.FindNearestPoint({-68.6f, 0, 0}, {0.5f, 1, 0.5f}).has_value()) << "kept 1 from the edge";
  EXPECT_FALSE(other.FindNearestPoint({-68.6f, 0, 0}, {0.5f, 1, 0.5f}).has_value()) << "kept 2 from the edge";
}

TEST(NavMesh, BadGeometryIsRefusedWithAReason) {
  struct Case {
    const char* name;
    NavGeometry geometry;
    const char* mentions;
  };
  NavGeometry clockwise;
  // The same square corners in the opposite order to the cases below, which turns the normals to
  // -y.
  clockwise.AddWalkable({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, {0, 1, 2, 0, 2, 3});
  NavGeometry badIndex;
  // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
  badIndex.AddWalkable({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, {0, 1, 3});
  NavGeometry ragged;
  ragged.AddWalkable({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, {0, 1});
  NavGeometry nan;
  nan.AddWalkable({{0, 0, 0}, {0, NAN, 10}, {10, 0, 10}}, {0, 1, 2});
  NavGeometry tooSmall; // nothing left once the radius is kept from its edges
  // Keeping 1 from both edges of a 1.5-wide floor needs 2 units.
  tooSmall.AddWalkableRect(0, 0, 1.5f, 1.5f, 0);
  const Case cases[] = {
      {"clockwise", clockwise, "face downwards"},
      {"index out of range", badIndex, "only 3 vertices"},
      {"not whole triangles", ragged, "multiple of 3"},
      {"not a number", nan, "finite"},
      {"empty", NavGeometry{}, "no walkable"},
      {"too small", tooSmall, "nothing walkable"},
  };
  for (const Case& c : cases) {
    NavMesh mesh;
    EXPECT_FALSE(mesh.Build(c.geometry)) << c.name;
    EXPECT_NE(mesh.BuildError().find(c.mentions), std::string::npos) << c.name << ": " << mesh.BuildError();
    // After a refused build the mesh stays empty, and queries on it return no point and no
    // corners.
    EXPECT_TRUE(mesh.IsEmpty());
    EXPECT_FALSE(mesh.FindNearestPointAnywhere({0, 0, 0}).has_value());
    EXPECT_TRUE(mesh.FindPath({0, 0, 0}, {1, 0, 1}).corners.empty());
  }
}

} // namespace
} // namespace fw
