// NavigationSystem: the mesh built from a scene's marker components, the scene life of mesh and crowd, and a
// failed build.
#include "tests/nav/NavSceneFixture.h"

#include <string>

namespace navtest {
namespace {

using fw::GameObject;
using fw::NavMeshAgent;

// Whether the mesh has ground within `reach` (horizontally) of `p`, and how high it is there.
std::optional<glm::vec3> GroundNear(const fw::NavMesh& mesh, glm::vec3 p, float reach) {
  return mesh.FindNearestPoint(p, {reach, 2.0f, reach});
}

TEST_F(WalkScene, BuildsTheMeshFromTheSceneInWorldSpace) {
  ASSERT_TRUE(navigation.HasMesh());
  ASSERT_EQ(navigation.crowdAgentCount(), 1) << "the walker built with the scene joined";
  EXPECT_EQ(fw::NavigationSystem::Current(), &navigation);
  const fw::NavMesh& mesh = *navigation.mesh();
  struct Case {
    const char* name;
    glm::vec3 point;
    bool walkable;
  };
  const Case cases[] = {
      {"the floor, scaled to 40 x 40", {-18.0f, kGroundY, 18.0f}, true},
      {"beyond the floor", {-21.5f, kGroundY, 0.0f}, false},
      {"the island, moved east", {32.5f, kGroundY, 0.0f}, true},
      {"the gap", {22.0f, kGroundY, 0.0f}, false},
      // Turned 45 degrees, the rock reaches 4.2 along the axes but leaves its unturned corners free.
      {"the rock's turned corner", {0.0f, kGroundY, 4.0f}, false},
      {"the rock's unturned corner", {2.75f, kGroundY, 2.75f}, true},
      {"under a mirroring scale", {0.0f, kGroundY, -30.0f}, true},
      {"a hidden surface", {0.0f, kGroundY, 30.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto ground = GroundNear(mesh, c.point, 0.3f);
    EXPECT_EQ(ground.has_value(), c.walkable);
    if (ground) {
      EXPECT_NEAR(ground->y, kGroundY, 0.15f);
    }
  }
}

TEST_F(WalkScene, RebuildFollowsChangedGroundAndKeepsTheAgents) {
  NavMeshAgent& agent = Agent(Walker());
  engine.Find("Rock")->SetActive(false);
  EXPECT_TRUE(navigation.Rebuild());
  EXPECT_TRUE(GroundNear(*navigation.mesh(), {0.0f, kGroundY, 4.0f}, 0.3f).has_value());
  const glm::vec3 goal(12.0f, kGroundY, 0.5f);
  agent.SetDestination(goal);
  float worst = 0.0f;
  RunUntil(10.0f, [&] { return agent.hasArrived(); },
           [&] { worst = std::max(worst, std::abs(Walker().transform().position().z - 0.5f)); });
  EXPECT_TRUE(agent.hasArrived());
  EXPECT_LT(worst, 0.1f) << "straight through where the rock was";
}

// Leaving a scene drops its crowd; an agent kept across the load joins the next scene's crowd and its old id
// reaches nobody there.
TEST_F(WalkScene, AKeptAgentRejoinsTheNextScenesCrowd) {
  GameObject& keeper = engine.CreateObject("Keeper");
  keeper.transform().SetLocalPosition({10.0f, kGroundY, 10.0f});
  keeper.DontDestroyOnLoad();
  NavMeshAgent& agent = keeper.AddComponent<NavMeshAgent>();
  ASSERT_TRUE(agent.isOnNavMesh()) << "created after the mesh: joins at once";
  ASSERT_EQ(navigation.crowdAgentCount(), 2);

  ASSERT_TRUE(engine.LoadSceneNow("NavWalk"));
  // The new walker joined first and now holds the slot the keeper had before the load.
  ASSERT_EQ(navigation.crowdAgentCount(), 2);
  ASSERT_TRUE(agent.isOnNavMesh());
  const glm::vec3 walkerAt = Walker().transform().position();
  const glm::vec3 goal(10.0f, kGroundY, 16.0f);
  agent.SetDestination(goal);
  RunUntil(10.0f, [&] { return agent.hasArrived(); });
  EXPECT_TRUE(agent.hasArrived());
  EXPECT_LT(Flat(keeper.transform().position(), goal), 0.1f);
  EXPECT_LT(Flat(Walker().transform().position(), walkerAt), 1e-3f);
  EXPECT_FALSE(Agent(Walker()).hasDestination());
}

void BuildGroundless(fw::Engine& engine) {
  GameObject& o = engine.CreateObject("Lost");
  o.transform().SetLocalPosition({1.0f, 0.0f, 2.0f});
  o.AddComponent<NavMeshAgent>();
}

void BuildMenu(fw::Engine& engine) { engine.CreateObject("Panel"); }

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(NavigationSystem, AFailedBuildIsReportedOnceAndTheSceneRunsWithoutNavigation) {
  fw::Engine::RegisterScene("NavGroundless", BuildGroundless);
  fw::Engine::RegisterScene("NavMenu", BuildMenu);
  fw::Engine engine;
  fw::NavigationSystem navigation(engine);

  testing::internal::CaptureStderr();
  ASSERT_TRUE(engine.LoadSceneNow("NavGroundless"));
  NavMeshAgent& agent = *engine.Find("Lost")->GetComponent<NavMeshAgent>();
  agent.SetDestination({5.0f, 0.0f, 5.0f});
  for (int i = 0; i < 40; ++i) engine.RunFrame(kFrame);
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Count(report, "fenwold: nav:"), 1u) << report;
  EXPECT_NE(report.find("NavGroundless"), std::string::npos) << report;
  EXPECT_NE(report.find("no walkable"), std::string::npos) << report;
  EXPECT_FALSE(navigation.HasMesh());
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_EQ(engine.Find("Lost")->transform().position(), glm::vec3(1.0f, 0.0f, 2.0f));
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));

  // A scene that walks nowhere has nothing to build and nothing to say.
  testing::internal::CaptureStderr();
  ASSERT_TRUE(engine.LoadSceneNow("NavMenu"));
  engine.RunFrame(kFrame);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  engine.Shutdown();
}

// A system made after the scene was loaded serves it at once; one that goes leaves its agents standing.
TEST(NavigationSystem, ComesAndGoesWithALoadedScene) {
  fw::Engine::RegisterScene("NavWalk", BuildWalkScene);
  fw::Engine engine;
  ASSERT_TRUE(engine.LoadSceneNow("NavWalk"));
  NavMeshAgent& agent = *engine.Find("Walker")->GetComponent<NavMeshAgent>();
  agent.SetDestination({-12.0f, kGroundY, 15.0f});
  {
    fw::NavigationSystem navigation(engine);
    EXPECT_TRUE(navigation.HasMesh());
    EXPECT_TRUE(agent.isOnNavMesh());
    for (int i = 0; i < 40; ++i) engine.RunFrame(kFrame);
    EXPECT_GT(glm::length(agent.velocity()), 1.0f) << "the destination given before it came is walked to";
  }
  EXPECT_EQ(fw::NavigationSystem::Of(engine), nullptr);
  EXPECT_FALSE(agent.isOnNavMesh());
  const glm::vec3 at = engine.Find("Walker")->transform().position();
  for (int i = 0; i < 10; ++i) engine.RunFrame(kFrame);
  EXPECT_EQ(engine.Find("Walker")->transform().position(), at);
  engine.Shutdown();
}

} // namespace
} // namespace navtest
