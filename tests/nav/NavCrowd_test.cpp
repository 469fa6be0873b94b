#include "platform/nav/NavCrowd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace fw {
namespace {

constexpr float kFrame = 1.0f / 80.0f;

float Flat(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Steps the crowd until `done` holds or `seconds` of game time pass; returns the time taken (or `seconds`).
float RunUntil(NavCrowd& crowd, float seconds, const std::function<bool()>& done) {
  float t = 0.0f;
  while (t < seconds && !done()) {
    crowd.Update(kFrame);
    t += kFrame;
  }
  return t;
}

// 40 x 40 floor with a 6 x 6 box in its middle; a 10 x 10 island across a 4-unit gap east of it.
NavMesh& FloorMesh() {
  static NavMesh mesh;
  if (mesh.IsEmpty()) {
    NavGeometry g;
    g.AddWalkableRect(-20, -20, 20, 20, 0);
    g.AddObstacleBox({.center = {0, 1, 0}, .halfExtents = {3, 1, 3}});
    g.AddWalkableRect(24, -5, 34, 5, 0);
    EXPECT_TRUE(mesh.Build(g)) << mesh.BuildError();
  }
  return mesh;
}

TEST(NavCrowd, ReachesAReachableDestinationAtSpeedAndStopsThere) {
  NavCrowd crowd(FloorMesh());
  const AgentDef def{.radius = 1.0f, .speed = 4.0f, .acceleration = 8.0f};
  const NavAgentId id = crowd.AddAgent({-12, 0, 0.5f}, def);
  const glm::vec3 goal(12, 0, -0.5f);
  crowd.SetDestination(id, goal);
  const float pathLength = NavMesh::PathLength(FloorMesh().FindPath({-12, 0, 0.5f}, goal));
  const float t = RunUntil(crowd, 30.0f, [&] { return crowd.HasReachedDestination(id); });
  ASSERT_TRUE(crowd.HasReachedDestination(id));
  // Runs at its speed and brakes at the end, rather than creeping in for the last few units.
  EXPECT_LT(t, pathLength / def.speed + 1.5f);
  EXPECT_LT(Flat(crowd.GetPosition(id), goal), 0.1f);
  EXPECT_FALSE(crowd.IsPathPartial(id));
  EXPECT_EQ(crowd.GetRemainingDistance(id), 0.0f);
  const glm::vec3 there = crowd.GetPosition(id);
  RunUntil(crowd, 2.0f, [] { return false; });
  EXPECT_LT(Flat(crowd.GetPosition(id), there), 1e-3f) << "it stays stopped";
  EXPECT_LT(glm::length(crowd.GetVelocity(id)), 1e-3f);
}

TEST(NavCrowd, RemainingDistanceFollowsThePath) {
  NavCrowd crowd(FloorMesh());
  const NavAgentId id = crowd.AddAgent({-12, 0, 0.5f});
  const glm::vec3 goal(12, 0, -0.5f);
  crowd.SetDestination(id, goal);
  RunUntil(crowd, 5.0f, [&] { return !crowd.PathPending(id); });
  const float expected = NavMesh::PathLength(FloorMesh().FindPath(crowd.GetPosition(id), goal));
  EXPECT_NEAR(crowd.GetRemainingDistance(id), expected, 0.5f);
  EXPECT_GT(crowd.GetRemainingDistance(id), Flat(crowd.GetPosition(id), goal) + 0.2f) << "around the box";
}

// A destination that cannot be reached sends the agent to the reachable point nearest to it, where it stops.
TEST(NavCrowd, UnreachableDestinationStopsAtTheNearestReachablePoint) {
  struct Case {
    const char* name;
    glm::vec3 start, destination;
    glm::vec3 roughStop; // where the floor's mesh ends near the destination
    glm::vec3 probe;     // a point whose nearest mesh point is the exact expected stop
  };
  const Case cases[] = {
      // The box spans -3..3 and the mesh keeps the 1-unit radius from it.
      {"inside the box", {-12, 0, 0.8f}, {-1.0f, 0.5f, 0.8f}, {-4, 0, 0.8f}, {-1.0f, 0.5f, 0.8f}},
      // The floor ends at x = 20, minus the radius; the island begins at 24.
      {"on the island across the gap", {0, 0, 10}, {29, 0, 2}, {19, 0, 2}, {20.5f, 0, 2}},
      {"far off in the water", {0, 0, 10}, {10, 0, 60}, {10, 0, 19}, {10, 0, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::vec3 expected = *FloorMesh().FindNearestPointAnywhere(c.probe);
    ASSERT_LT(Flat(expected, c.roughStop), 0.7f);
    NavCrowd crowd(FloorMesh());
    const NavAgentId id = crowd.AddAgent(c.start);
    crowd.SetDestination(id, c.destination);
    RunUntil(crowd, 30.0f, [&] { return crowd.HasReachedDestination(id); });
    ASSERT_TRUE(crowd.HasReachedDestination(id));
    EXPECT_TRUE(crowd.IsPathPartial(id));
    EXPECT_LT(Flat(crowd.GetPosition(id), expected), 0.1f)
        << "stopped at " << crowd.GetPosition(id).x << ", " << crowd.GetPosition(id).z;
    const glm::vec3 there = crowd.GetPosition(id);
    RunUntil(crowd, 2.0f, [] { return false; });
    EXPECT_LT(Flat(crowd.GetPosition(id), there), 1e-3f) << "it does not keep trying";
  }
}

// Speed 0 and Stop() both halt a walking agent within the frame; it keeps its destination and walks on after.
TEST(NavCrowd, HaltingStopsAtOnceAndResumes) {
  struct Case {
    const char* name;
    std::function<void(NavCrowd&, NavAgentId)> halt, resume;
  };
  const Case cases[] = {
      {"speed 0", [](NavCrowd& c, NavAgentId id) { c.SetSpeed(id, 0.0f); },
       [](NavCrowd& c, NavAgentId id) { c.SetSpeed(id, 5.0f); }},
      {"stop", [](NavCrowd& c, NavAgentId id) { c.Stop(id); }, [](NavCrowd& c, NavAgentId id) { c.Resume(id); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavCrowd crowd(FloorMesh());
    const NavAgentId id = crowd.AddAgent({-15, 0, 10}, AgentDef{.speed = 5.0f});
    const glm::vec3 goal(15, 0, 10);
    crowd.SetDestination(id, goal);
    RunUntil(crowd, 1.0f, [] { return false; });
    ASSERT_GT(glm::length(crowd.GetVelocity(id)), 4.0f) << "up to speed before halting";
    c.halt(crowd, id);
    EXPECT_EQ(glm::length(crowd.GetVelocity(id)), 0.0f);
    const glm::vec3 halted = crowd.GetPosition(id);
    RunUntil(crowd, 1.0f, [] { return false; });
    EXPECT_LT(Flat(crowd.GetPosition(id), halted), 1e-3f);
    EXPECT_FALSE(crowd.HasReachedDestination(id));
    c.resume(crowd, id);
    RunUntil(crowd, 15.0f, [&] { return crowd.HasReachedDestination(id); });
    EXPECT_TRUE(crowd.HasReachedDestination(id));
    EXPECT_LT(Flat(crowd.GetPosition(id), goal), 0.1f);
  }
}

// A crowd that steps every other frame walks the same track as one updated at half the rate, and in the frames
// between it moves on half-way; a halt between steps holds at once, and the end is never overshot.
TEST(NavCrowd, AStepIntervalMovesAgentsAtEveryUpdateAlongTheSteppedTrack) {
  NavCrowd stepped(FloorMesh(), NavCrowdDef{.stepInterval = 2.0f * kFrame});
  NavCrowd reference(FloorMesh());
  const AgentDef def{.speed = 6.0f, .acceleration = 20.0f};
  const glm::vec3 start(-15, 0, 10), goal(15, 0, 10);
  const NavAgentId a = stepped.AddAgent(start, def);
  const NavAgentId b = reference.AddAgent(start, def);
  stepped.SetDestination(a, goal);
  reference.SetDestination(b, goal);
  glm::vec3 before = reference.GetPosition(b);
  float lastX = start.x;
  int frames = 0;
  while (!reference.HasReachedDestination(b) && frames < 80 * 20) {
    stepped.Update(kFrame);
    const glm::vec3 between = stepped.GetPosition(a);
    stepped.Update(kFrame);
    reference.Update(2.0f * kFrame);
    frames += 2;
    const glm::vec3 after = reference.GetPosition(b);
    ASSERT_LT(glm::distance(stepped.GetPosition(a), after), 1e-4f) << "frame " << frames;
    // Half a step on from the last step (the motion carried on is that of the step before, so allow a little).
    EXPECT_LT(Flat(between, 0.5f * (before + after)), 0.02f + 0.1f * Flat(before, after)) << "frame " << frames;
    EXPECT_GE(between.x, lastX - 1e-4f) << "never back and forth";
    EXPECT_LE(between.x, goal.x + 1e-3f) << "never past the end";
    lastX = stepped.GetPosition(a).x;
    before = after;
  }
  ASSERT_TRUE(reference.HasReachedDestination(b));
  EXPECT_TRUE(stepped.HasReachedDestination(a));

  // Walking again, it halts between two steps and holds there.
  stepped.SetDestination(a, start);
  for (int i = 0; i < 81; ++i) stepped.Update(kFrame); // an odd count: the halt falls between two steps
  ASSERT_GT(glm::length(stepped.GetVelocity(a)), 4.0f);
  stepped.SetSpeed(a, 0.0f);
  const glm::vec3 halted = stepped.GetPosition(a);
  RunUntil(stepped, 0.5f, [] { return false; });
  EXPECT_LT(Flat(stepped.GetPosition(a), halted), 1e-3f);
}

TEST(NavCrowd, CrossingAgentsDoNotWalkThroughEachOther) {
  struct Walker {
    glm::vec3 from, to;
    float radius;
  };
  struct Case {
    const char* name;
    std::vector<Walker> walkers;
  };
  const Case cases[] = {
      {"head on", {{{-15, 0, 12}, {15, 0, 12}, 1.0f}, {{15, 0, 12}, {-15, 0, 12}, 1.0f}}},
      {"at right angles, big and small", {{{-15, 0, 12}, {15, 0, 12}, 2.5f}, {{0, 0, 5}, {0, 0, 17}, 1.0f}}},
      {"four to the opposite corners",
       {{{-10, 0, 6}, {10, 0, 18}, 1.5f}, {{10, 0, 18}, {-10, 0, 6}, 1.5f}, {{-10, 0, 18}, {10, 0, 6}, 1.5f},
        {{10, 0, 6}, {-10, 0, 18}, 1.5f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavCrowd crowd(FloorMesh());
    std::vector<NavAgentId> ids;
    for (const Walker& w : c.walkers) {
      ids.push_back(crowd.AddAgent(w.from, AgentDef{.radius = w.radius, .speed = 4.0f}));
      crowd.SetDestination(ids.back(), w.to);
    }
    float worst = 1.0f; // smallest distance seen, as a share of the two radii
    float t = 0.0f;
    auto allThere = [&] {
      return std::all_of(ids.begin(), ids.end(), [&](NavAgentId id) { return crowd.HasReachedDestination(id); });
    };
    for (; t < 30.0f && !allThere(); t += kFrame) {
      crowd.Update(kFrame);
      for (size_t i = 0; i < ids.size(); ++i)
        for (size_t j = i + 1; j < ids.size(); ++j) {
          const float d = Flat(crowd.GetPosition(ids[i]), crowd.GetPosition(ids[j]));
          worst = std::min(worst, d / (c.walkers[i].radius + c.walkers[j].radius));
        }
    }
    EXPECT_GT(worst, 0.9f) << "overlapped by more than a tenth of their radii";
    EXPECT_TRUE(allThere()) << "everyone still gets through";
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_LT(Flat(crowd.GetPosition(ids[i]), c.walkers[i].to), 0.3f);
  }
}

TEST(NavCrowd, TwoSentToTheSameSpotBothStopSideBySide) {
  NavCrowd crowd(FloorMesh());
  const NavAgentId a = crowd.AddAgent({-15, 0, 10});
  const NavAgentId b = crowd.AddAgent({-15, 0, 15});
  const glm::vec3 spot(10, 0, 12);
  crowd.SetDestination(a, spot);
  crowd.SetDestination(b, spot);
  RunUntil(crowd, 30.0f, [&] { return crowd.HasReachedDestination(a) && crowd.HasReachedDestination(b); });
  EXPECT_TRUE(crowd.HasReachedDestination(a) && crowd.HasReachedDestination(b)) << "the second one does not push forever";
  EXPECT_GT(Flat(crowd.GetPosition(a), crowd.GetPosition(b)), 1.8f);
  EXPECT_LT(std::min(Flat(crowd.GetPosition(a), spot), Flat(crowd.GetPosition(b), spot)), 0.1f);
  EXPECT_LT(std::max(Flat(crowd.GetPosition(a), spot), Flat(crowd.GetPosition(b), spot)), 3.0f);
}

TEST(NavCrowd, FacingTurnsTowardTheWayAtTheAngularSpeed) {
  NavCrowd crowd(FloorMesh());
  const AgentDef def{.speed = 4.0f, .angularSpeed = 90.0f};
  const NavAgentId id = crowd.AddAgent({-10, 0, 12}, def);
  crowd.SetFacing(id, {-1, 0, 0}); // facing away from where it will walk
  crowd.SetDestination(id, {15, 0, 12});
  const float maxStep = glm::radians(def.angularSpeed) * kFrame;
  float turned = 0.0f;
  for (int frame = 0; frame < 240; ++frame) {
    const glm::vec3 before = crowd.GetFacing(id);
    crowd.Update(kFrame);
    const glm::vec3 after = crowd.GetFacing(id);
    const float step = std::acos(std::clamp(glm::dot(before, after), -1.0f, 1.0f));
    EXPECT_LE(step, maxStep + 1e-4f) << "frame " << frame;
    EXPECT_NEAR(glm::length(after), 1.0f, 1e-4f);
    turned += step;
  }
  EXPECT_GT(glm::dot(crowd.GetFacing(id), glm::vec3(1, 0, 0)), 0.99f) << "faces the way it walks";
  EXPECT_NEAR(turned, glm::radians(180.0f), glm::radians(10.0f)) << "one half turn, no wobble";
}

TEST(NavCrowd, ChaseReaimedEveryFrameCatchesUp) {
  NavCrowd crowd(FloorMesh());
  const NavAgentId id = crowd.AddAgent({-15, 0, -15}, AgentDef{.speed = 5.0f});
  glm::vec3 quarry(-5, 0, 15);
  // The quarry walks east at 2 units/s for 6 s, then stands; the chaser is told its position every frame.
  for (float t = 0.0f; t < 20.0f && !crowd.HasReachedDestination(id); t += kFrame) {
    if (t < 6.0f) quarry.x += 2.0f * kFrame;
    crowd.SetDestination(id, quarry);
    crowd.Update(kFrame);
  }
  EXPECT_TRUE(crowd.HasReachedDestination(id));
  EXPECT_LT(Flat(crowd.GetPosition(id), quarry), 0.1f);
}

TEST(NavCrowd, RemovedAgentReadsAbsentAndItsSlotGetsANewId) {
  NavCrowd crowd(FloorMesh());
  const NavAgentId first = crowd.AddAgent({-10, 0, 10});
  crowd.SetDestination(first, {10, 0, 10});
  crowd.RemoveAgent(first);
  EXPECT_FALSE(crowd.Contains(first));
  EXPECT_EQ(crowd.AgentCount(), 0);
  const NavAgentId second = crowd.AddAgent({5, 0, 10});
  EXPECT_NE(first, second);
  // Calls through the stale id are dropped and do not touch the new occupant of the slot.
  crowd.SetDestination(first, {-15, 0, -15});
  crowd.Warp(first, {-15, 0, -15});
  crowd.RemoveAgent(first);
  EXPECT_TRUE(crowd.Contains(second));
  EXPECT_FALSE(crowd.HasDestination(second));
  EXPECT_LT(Flat(crowd.GetPosition(second), {5, 0, 10}), 0.01f);
  EXPECT_EQ(crowd.GetPosition(first), glm::vec3(0.0f));
  EXPECT_FALSE(crowd.Contains(NavAgentId{}));
}

TEST(NavCrowd, CrowdLimitRefusesExtraAgents) {
  NavCrowd crowd(FloorMesh(), NavCrowdDef{.maxAgents = 2});
  EXPECT_FALSE(crowd.AddAgent({-10, 0, 10}).IsNull());
  EXPECT_FALSE(crowd.AddAgent({10, 0, 10}).IsNull());
  EXPECT_TRUE(crowd.AddAgent({0, 0, 15}).IsNull());
}

TEST(NavCrowd, WarpMovesOntoTheMeshAndHeadsOn) {
  NavCrowd crowd(FloorMesh());
  const NavAgentId id = crowd.AddAgent({-15, 0, 10});
  crowd.SetDestination(id, {15, 0, 10});
  RunUntil(crowd, 0.5f, [] { return false; });
  crowd.Warp(id, {0, 3, -1}); // above the box: lands on the nearest floor beside it
  const glm::vec3 landed = crowd.GetPosition(id);
  EXPECT_NEAR(std::max(std::fabs(landed.x), std::fabs(landed.z)), 4.0f, 0.4f);
  EXPECT_EQ(glm::length(crowd.GetVelocity(id)), 0.0f);
  RunUntil(crowd, 15.0f, [&] { return crowd.HasReachedDestination(id); });
  EXPECT_LT(Flat(crowd.GetPosition(id), {15, 0, 10}), 0.1f);
}

TEST(NavCrowd, FollowsARebuiltMeshAndSurvivesALostOne) {
  NavMesh mesh;
  NavGeometry small;
  small.AddWalkableRect(-10, -10, 10, 10, 0);
  ASSERT_TRUE(mesh.Build(small));
  NavCrowd crowd(mesh);
  const NavAgentId id = crowd.AddAgent({0, 0, 0});
  crowd.SetDestination(id, {30, 0, 0}); // off this mesh: heads for its edge
  RunUntil(crowd, 1.0f, [] { return false; });

  NavGeometry larger;
  larger.AddWalkableRect(-40, -10, 40, 10, 0);
  ASSERT_TRUE(mesh.Build(larger));
  RunUntil(crowd, 15.0f, [&] { return crowd.HasReachedDestination(id); });
  EXPECT_TRUE(crowd.HasReachedDestination(id));
  EXPECT_FALSE(crowd.IsPathPartial(id)) << "the new mesh reaches the destination";
  EXPECT_LT(Flat(crowd.GetPosition(id), {30, 0, 0}), 0.1f);

  EXPECT_FALSE(mesh.Build(NavGeometry{}));
  crowd.Update(kFrame);
  EXPECT_TRUE(crowd.Contains(id));
  EXPECT_FALSE(crowd.IsOnMesh(id));
  EXPECT_LT(Flat(crowd.GetPosition(id), {30, 0, 0}), 0.1f) << "stays where it stood";
  crowd.SetDestination(id, {0, 0, 0});
  crowd.Update(kFrame);
  EXPECT_LT(Flat(crowd.GetPosition(id), {30, 0, 0}), 0.1f);
}

} // namespace
} // namespace fw
