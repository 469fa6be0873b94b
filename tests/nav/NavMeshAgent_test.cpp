// NavMeshAgent on the object model: walking objects over a scene's mesh, halting, pausing, spawning, removal.
#include "tests/nav/NavSceneFixture.h"

#include "platform/core/Time.h"

#include <glm/geometric.hpp>

namespace navtest {
namespace {

using fw::GameObject;
using fw::NavMeshAgent;

glm::vec3 FlatDir(glm::vec3 v) {
  v.y = 0.0f;
  const float len = glm::length(v);
  return len > 1e-6f ? v / len : v;
}

TEST_F(WalkScene, ReachesAReachableDestinationAndStopsThereFacingItsWay) {
  GameObject& walker = Walker();
  NavMeshAgent& agent = Agent(walker);
  agent.angularSpeed = 720.0f;
  ASSERT_TRUE(agent.isOnNavMesh()) << "an agent built with the scene joins when the scene has loaded";
  const glm::vec3 goal(12.0f, kGroundY, -0.5f);
  agent.SetDestination(goal);

  float worstFacing = 1.0f, t = 0.0f;
  bool enteredRock = false, leftGround = false;
  RunUntil(30.0f, [&] { return agent.hasArrived(); }, [&] {
    t += kFrame;
    const glm::vec3 p = walker.transform().position();
    enteredRock |= InsideRock(p, 0.0f);
    leftGround |= std::abs(p.y - kGroundY) > 0.15f;
    const glm::vec3 v = agent.velocity();
    if (t > 1.0f && glm::length(v) > 2.0f)
      worstFacing = std::min(worstFacing, glm::dot(FlatDir(walker.transform().forward()), FlatDir(v)));
  });
  ASSERT_TRUE(agent.hasArrived());
  const glm::vec3 end = walker.transform().position();
  EXPECT_LT(Flat(end, goal), 0.1f) << "the object itself stands on the goal";
  EXPECT_NEAR(end.y, kGroundY, 0.15f) << "its height follows the mesh surface";
  EXPECT_FALSE(enteredRock) << "it walks around the obstacle";
  EXPECT_FALSE(leftGround);
  EXPECT_GT(worstFacing, 0.8f) << "the object faces the way it walks";
  EXPECT_GT(walker.transform().forward().x, 0.5f) << "it arrives facing roughly east";
  EXPECT_FALSE(agent.isPathPartial());
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.remainingDistance(), 0.0f);

  Seconds(1.0f);
  EXPECT_LT(Flat(walker.transform().position(), end), 1e-3f) << "it stays stopped";
  EXPECT_LT(glm::length(agent.velocity()), 1e-3f);
}

TEST_F(WalkScene, RemainingDistanceAndPathWhileWalking) {
  NavMeshAgent& agent = Agent(Walker());
  const glm::vec3 goal(12.0f, kGroundY, -0.5f);
  agent.SetDestination(goal);
  RunUntil(2.0f, [&] { return agent.hasPath(); });
  ASSERT_TRUE(agent.hasPath());
  const float straight = Flat(Walker().transform().position(), goal);
  EXPECT_GT(agent.remainingDistance(), straight + 0.2f) << "the path bends around the rock";
  EXPECT_LT(agent.remainingDistance(), straight + 6.0f);
  EXPECT_LT(Flat(agent.pathEndPosition(), goal), 0.1f);
  EXPECT_EQ(agent.destination(), goal);
}

// A destination that cannot be reached ends at the reachable point nearest to it.
TEST_F(WalkScene, UnreachableDestinationEndsAtTheNearestReachablePoint) {
  struct Case {
    const char* name;
    glm::vec3 destination;
    float gap; // how far from the destination the walkable ground ends: the floor's edge (at 20) or the
               // rock's face (3 from its centre, its middle nearest), plus the 0.5 kept from walls
  };
  const Case cases[] = {
      {"on the island across the gap", {29.0f, kGroundY, 0.0f}, 29.0f - 19.5f},
      {"far off the map", {0.0f, kGroundY, 60.0f}, 60.0f - 19.5f},
      {"inside the rock", {0.0f, kGroundY, 0.0f}, 3.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshAgent& agent = Agent(Walker());
    agent.Warp(kWalkerStart);
    agent.SetDestination(c.destination);
    RunUntil(30.0f, [&] { return agent.hasArrived(); });
    ASSERT_TRUE(agent.hasArrived());
    EXPECT_TRUE(agent.isPathPartial());
    // The mesh keeps the clearance rounded up to whole voxels (0.35 each), so it ends up to 0.7 further in.
    const float gap = Flat(Walker().transform().position(), c.destination);
    EXPECT_GT(gap, c.gap - 0.1f);
    EXPECT_LT(gap, c.gap + 0.7f);
    EXPECT_NEAR(Walker().transform().position().y, kGroundY, 0.15f);
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    Seconds(0.5f);
    EXPECT_TRUE(agent.hasArrived()) << "it stays at the nearest point";
  }
}

// Speed 0 and Stop both halt a walking agent at once; it keeps its destination and walks on afterwards.
TEST_F(WalkScene, SpeedZeroOrStopHaltsAtOnceAndKeepsTheDestination) {
  struct Case {
    const char* name;
    std::function<void(NavMeshAgent&)> halt, go;
  };
  const Case cases[] = {
      {"speed 0", [](NavMeshAgent& a) { a.speed = 0.0f; }, [](NavMeshAgent& a) { a.speed = 4.0f; }},
      {"Stop", [](NavMeshAgent& a) { a.Stop(); }, [](NavMeshAgent& a) { a.Resume(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& walker = Walker();
    NavMeshAgent& agent = Agent(walker);
    agent.Warp(kWalkerStart);
    const glm::vec3 goal(-12.0f, kGroundY, 15.0f);
    agent.SetDestination(goal);
    Seconds(1.0f);
    ASSERT_GT(glm::length(agent.velocity()), 2.0f);
    c.halt(agent);
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f)) << "halted at once";
    const glm::vec3 held = walker.transform().position();
    // Code may turn a halted agent (an opponent faces its prey); the agent leaves that rotation alone.
    walker.transform().LookAt(held + glm::vec3(1, 0, 0));
    const glm::quat faced = walker.transform().rotation();
    Seconds(1.0f);
    EXPECT_LT(Flat(walker.transform().position(), held), 1e-3f) << "no drift while halted";
    EXPECT_GT(std::abs(glm::dot(walker.transform().rotation(), faced)), 1.0f - 1e-6f);
    EXPECT_TRUE(agent.hasDestination());
    c.go(agent);
    RunUntil(20.0f, [&] { return agent.hasArrived(); });
    EXPECT_TRUE(agent.hasArrived()) << "walks on to the destination it kept";
    EXPECT_LT(Flat(walker.transform().position(), goal), 0.1f);
  }
}

TEST_F(WalkScene, TimeScaleZeroFreezesTheWalk) {
  GameObject& walker = Walker();
  NavMeshAgent& agent = Agent(walker);
  const glm::vec3 goal(12.0f, kGroundY, -0.5f);
  agent.SetDestination(goal);
  Seconds(1.0f);
  fw::Time::SetTimeScale(0.0f);
  const glm::vec3 held = walker.transform().position();
  const glm::quat heading = walker.transform().rotation();
  Seconds(2.0f);
  EXPECT_EQ(walker.transform().position(), held);
  EXPECT_EQ(walker.transform().rotation(), heading);
  EXPECT_TRUE(agent.hasPath());
  fw::Time::SetTimeScale(1.0f);
  RunUntil(20.0f, [&] { return agent.hasArrived(); });
  EXPECT_LT(Flat(walker.transform().position(), goal), 0.1f);
}

TEST_F(WalkScene, TurnsTheObjectOnlyWhenAsked) {
  GameObject& walker = Walker();
  NavMeshAgent& agent = Agent(walker);
  agent.updateRotation = false;
  const glm::quat before = walker.transform().rotation();
  agent.SetDestination({-12.0f, kGroundY, -15.0f}); // behind it: it would turn right round
  RunUntil(10.0f, [&] { return agent.hasArrived(); });
  ASSERT_TRUE(agent.hasArrived());
  EXPECT_EQ(walker.transform().rotation(), before);
}

// Agents of template copies join the crowd the moment they are created, at the position they are given, and
// an object placed by code after its creation walks from where it was put.
TEST_F(WalkScene, TemplateSpawnedAgentsJoinAtOnceWhereTheyArePut) {
  GameObject& tpl = engine.CreateTemplate("Raptor");
  tpl.AddComponent<NavMeshAgent>().speed = 6.0f;
  engine.CreateObject("Body", nullptr); // unrelated object, so the copy's handle is not the first
  ASSERT_EQ(navigation.crowdAgentCount(), 1);

  GameObject& placed = engine.Instantiate(tpl, {10.0f, 7.0f, 10.0f}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(navigation.crowdAgentCount(), 2) << "joined during the copy";
  EXPECT_EQ(Agent(placed).speed, 6.0f);
  EXPECT_LT(Flat(placed.transform().position(), {10, 0, 10}), 0.05f);
  EXPECT_NEAR(placed.transform().position().y, kGroundY, 0.15f) << "set onto the mesh surface";

  GameObject& moved = engine.Instantiate(tpl); // at the template's origin...
  moved.transform().SetPosition({-10.0f, kGroundY, -10.0f}); // ...then put at a spawn point by code
  const glm::vec3 goal(-10.0f, kGroundY, -16.0f);
  Agent(moved).SetDestination(goal);
  Agent(placed).SetDestination({10.0f, kGroundY, 16.0f});
  float furthest = 0.0f;
  RunUntil(10.0f, [&] { return Agent(moved).hasArrived() && Agent(placed).hasArrived(); },
           [&] { furthest = std::max(furthest, Flat(moved.transform().position(), {-10, 0, -10})); });
  EXPECT_TRUE(Agent(moved).hasArrived());
  EXPECT_TRUE(Agent(placed).hasArrived());
  EXPECT_LT(Flat(moved.transform().position(), goal), 0.1f);
  EXPECT_LT(furthest, 6.3f) << "walked from the spawn point, not from where it was created";
}

TEST_F(WalkScene, WarpMovesTheObjectAtOnceAndWalksOn) {
  GameObject& walker = Walker();
  NavMeshAgent& agent = Agent(walker);
  const glm::vec3 goal(12.0f, kGroundY, -12.0f);
  agent.SetDestination(goal);
  Seconds(0.5f);
  EXPECT_TRUE(agent.Warp({12.0f, 3.0f, 12.0f}));
  EXPECT_LT(Flat(walker.transform().position(), {12, 0, 12}), 0.05f);
  EXPECT_NEAR(walker.transform().position().y, kGroundY, 0.15f);
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
  float t = RunUntil(20.0f, [&] { return agent.hasArrived(); });
  EXPECT_LT(t, 24.0f / agent.speed + 2.0f) << "on from the new place, straight south";
  EXPECT_LT(Flat(walker.transform().position(), goal), 0.1f);
}

// Removing or hiding an agent's object takes its agent out of the crowd; slots freed this way are used again
// without any old agent reaching the new one.
TEST_F(WalkScene, RemovedAndHiddenAgentsLeaveTheCrowd) {
  GameObject& tpl = engine.CreateTemplate("Dino");
  tpl.AddComponent<NavMeshAgent>();
  GameObject& a = engine.Instantiate(tpl, {10, kGroundY, 10}, glm::quat(1, 0, 0, 0));
  GameObject& b = engine.Instantiate(tpl, {-10, kGroundY, -10}, glm::quat(1, 0, 0, 0));
  ASSERT_EQ(navigation.crowdAgentCount(), 3);
  const fw::Ref<NavMeshAgent> gone(Agent(a));

  engine.Destroy(a);
  Frames(1);
  EXPECT_FALSE(gone) << "the component is gone";
  EXPECT_EQ(navigation.crowdAgentCount(), 2);
  EXPECT_EQ(navigation.agentCount(), 2u);

  // A newcomer takes the freed slot and walks; the others do not move.
  GameObject& c = engine.Instantiate(tpl, {10, kGroundY, -10}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(navigation.crowdAgentCount(), 3);
  const glm::vec3 bAt = b.transform().position(), walkerAt = Walker().transform().position();
  Agent(c).SetDestination({10, kGroundY, -16});
  RunUntil(10.0f, [&] { return Agent(c).hasArrived(); });
  EXPECT_TRUE(Agent(c).hasArrived());
  EXPECT_LT(Flat(b.transform().position(), bAt), 1e-3f);
  EXPECT_LT(Flat(Walker().transform().position(), walkerAt), 1e-3f);

  // Hidden: out of the crowd, keeping its destination; shown again, it rejoins where it stands.
  Agent(b).SetDestination({-16, kGroundY, -10});
  Seconds(0.25f);
  b.SetActive(false);
  EXPECT_EQ(navigation.crowdAgentCount(), 2);
  EXPECT_FALSE(Agent(b).isOnNavMesh());
  b.transform().SetPosition({-10, kGroundY, -14});
  b.SetActive(true);
  EXPECT_EQ(navigation.crowdAgentCount(), 3);
  RunUntil(10.0f, [&] { return Agent(b).hasArrived(); });
  EXPECT_TRUE(Agent(b).hasArrived());
  EXPECT_LT(Flat(b.transform().position(), {-16, 0, -10}), 0.1f);
}

} // namespace
} // namespace navtest
