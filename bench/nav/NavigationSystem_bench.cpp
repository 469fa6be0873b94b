// One navigation update on the object model: the NavigationSystem's frame (settings pushed, the crowd stepped,
// every agent's object moved and turned), for a mission's worth of NavMeshAgent objects (12) and for 200, on
// an island-sized scene built through the engine. BM_NavigationScaling steps both in turn and reports the
// 200-agent time relative to the 12-agent time ("ratio"; 200 / 12 = 16.7 times the agents, so about 17 is
// linear).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/NavigationSystem.h"

namespace {

constexpr float kFrame = 1.0f / 80.0f;

float Height(float x, float z) {
  return 1.5f * std::sin(x * 0.05f) * std::cos(z * 0.04f) + 0.5f * std::sin(x * 0.13f + z * 0.11f);
}

// 200 x 200 units of rolling ground (100 x 100 quads) with 60 rocks and trees as obstacles, and `agents`
// dinosaurs of mixed sizes and speeds scattered over it.
void BuildIsland(fw::Engine& engine, int agents) {
  constexpr int kQuads = 100;
  constexpr float kSize = 200.0f, kStep = kSize / kQuads;
  std::vector<glm::vec3> points;
  std::vector<uint32_t> indices;
  for (int j = 0; j <= kQuads; ++j)
    for (int i = 0; i <= kQuads; ++i) {
      const float x = -kSize / 2 + i * kStep, z = -kSize / 2 + j * kStep;
      points.emplace_back(x, Height(x, z), z);
    }
  for (int j = 0; j < kQuads; ++j)
    for (int i = 0; i < kQuads; ++i) {
      const uint32_t a = j * (kQuads + 1) + i, b = a + 1, c = a + kQuads + 1, d = c + 1;
      indices.insert(indices.end(), {a, c, d, a, d, b}); // counter-clockwise seen from above
    }
  engine.CreateObject("Terrain").AddComponent<fw::NavSurface>().SetMesh(std::move(points), std::move(indices));

  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-90.0f, 90.0f), size(1.6f, 8.0f), turn(0.0f, 180.0f);
  fw::GameObject& rocks = engine.CreateObject("Rocks");
  for (int k = 0; k < 60; ++k) {
    fw::GameObject& rock = engine.CreateObject("Rock", &rocks);
    const float x = pos(rng), z = pos(rng);
    rock.transform().SetLocalPosition({x, Height(x, z), z});
    rock.transform().SetLocalRotation(glm::angleAxis(glm::radians(turn(rng)), glm::vec3(0, 1, 0)));
    rock.AddComponent<fw::NavObstacle>().size = {size(rng), 6.0f, size(rng)};
  }

  std::uniform_real_distribution<float> radius(1.0f, 3.0f), speed(2.5f, 7.0f), place(-95.0f, 95.0f);
  for (int k = 0; k < agents; ++k) {
    fw::GameObject& dino = engine.CreateObject("Dino");
    dino.transform().SetLocalPosition({place(rng), 0.0f, place(rng)});
    engine.CreateObject("Model", &dino); // the body the agent carries along
    auto& agent = dino.AddComponent<fw::NavMeshAgent>();
    agent.radius = radius(rng);
    agent.speed = speed(rng);
  }
}

// A scene of `count` wandering agents: one that arrives is sent on to a random point at once, so the crowd
// keeps planning paths as well as steering.
struct Island {
  fw::Engine engine;
  std::unique_ptr<fw::NavigationSystem> navigation;
  std::vector<fw::NavMeshAgent*> agents; // valid while the scene stands (nothing is removed here)
  std::mt19937 rng{11};
  std::uniform_real_distribution<float> pos{-95.0f, 95.0f};

  explicit Island(int count) {
    const std::string scene = "NavBenchIsland" + std::to_string(count);
    fw::Engine::RegisterScene(scene, [count](fw::Engine& e) { BuildIsland(e, count); });
    navigation = std::make_unique<fw::NavigationSystem>(engine);
    if (!engine.LoadSceneNow(scene) || !navigation->HasMesh()) std::abort();
    agents = engine.FindObjectsOfType<fw::NavMeshAgent>();
    for (fw::NavMeshAgent* a : agents) a->SetDestination({pos(rng), 0.0f, pos(rng)});
    for (int i = 0; i < 400; ++i) Frame(); // settle: paths planned, agents spread out
  }
  ~Island() {
    engine.Shutdown();
    navigation.reset();
  }
  void Frame() {
    for (fw::NavMeshAgent* a : agents)
      if (a->hasArrived()) a->SetDestination({pos(rng), 0.0f, pos(rng)});
    navigation->OnAnimate(kFrame);
  }
  double Seconds() {
    const auto start = std::chrono::steady_clock::now();
    Frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

void BM_NavigationUpdate(benchmark::State& state) {
  Island island(static_cast<int>(state.range(0)));
  for (auto _ : state) state.SetIterationTime(island.Seconds());
  state.counters["agents"] = static_cast<double>(island.navigation->crowdAgentCount());
}
BENCHMARK(BM_NavigationUpdate)->Arg(12)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Both scenes stepped in turn, frame for frame, so a busy machine slows both alike; reports the mean time of
// each and their ratio (the iteration time shown is the pair).
void BM_NavigationScaling(benchmark::State& state) {
  Island few(12), many(200);
  double fewTotal = 0.0, manyTotal = 0.0;
  for (auto _ : state) {
    const double a = few.Seconds(), b = many.Seconds();
    fewTotal += a;
    manyTotal += b;
    state.SetIterationTime(a + b);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["us_12"] = fewTotal / n * 1e6;
  state.counters["us_200"] = manyTotal / n * 1e6;
  state.counters["ratio"] = manyTotal / fewTotal;
}
BENCHMARK(BM_NavigationScaling)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace
