// Navigation on an island-sized map: building the mesh, and one crowd update for a mission's worth of agents
// (12) and for 200. The crowd's cost should grow about linearly with the agents: the 200-agent run reports
// its time relative to the 12-agent run (BM_CrowdScaling's "ratio"; 200 / 12 = 16.7 agents, so about 17 is
// linear).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

#include "platform/nav/NavCrowd.h"

namespace {

// 200 x 200 units of rolling ground (100 x 100 quads, 20k triangles) with 60 rocks and trees as boxes.
fw::NavGeometry Island() {
  fw::NavGeometry g;
  constexpr int kQuads = 100;
  constexpr float kSize = 200.0f, kStep = kSize / kQuads;
  auto height = [](float x, float z) { return 1.5f * std::sin(x * 0.05f) * std::cos(z * 0.04f) + 0.5f * std::sin(x * 0.13f + z * 0.11f); };
  std::vector<glm::vec3> points;
  std::vector<uint32_t> indices;
  for (int j = 0; j <= kQuads; ++j)
    for (int i = 0; i <= kQuads; ++i) {
      const float x = -kSize / 2 + i * kStep, z = -kSize / 2 + j * kStep;
      points.emplace_back(x, height(x, z), z);
    }
  for (int j = 0; j < kQuads; ++j)
    for (int i = 0; i < kQuads; ++i) {
      const uint32_t a = j * (kQuads + 1) + i, b = a + 1, c = a + kQuads + 1, d = c + 1;
      indices.insert(indices.end(), {a, c, d, a, d, b}); // counter-clockwise seen from above
    }
  g.AddWalkable(points, indices);
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-90.0f, 90.0f), size(0.8f, 4.0f), turn(0.0f, 3.14159f);
  for (int k = 0; k < 60; ++k) {
    const float x = pos(rng), z = pos(rng);
    g.AddObstacleBox({.center = {x, height(x, z), z}, .halfExtents = {size(rng), 3.0f, size(rng)}, .yaw = turn(rng)});
  }
  return g;
}

const fw::NavMesh& IslandMesh() {
  static fw::NavMesh mesh;
  if (mesh.IsEmpty() && !mesh.Build(Island())) std::abort();
  return mesh;
}

// `kept`: the same geometry was built before, so the mesh comes from that build (a scene loaded again).
void BM_BuildIslandMesh(benchmark::State& state) {
  const bool kept = state.range(0) != 0;
  const fw::NavGeometry geometry = Island();
  for (auto _ : state) {
    state.PauseTiming();
    fw::NavMesh::ForgetKeptBuilds();
    if (kept) fw::NavMesh().Build(geometry);
    state.ResumeTiming();
    fw::NavMesh mesh;
    benchmark::DoNotOptimize(mesh.Build(geometry));
    if (mesh.Reused() != kept) state.SkipWithError("the kept build was not used as expected");
    state.counters["polygons"] = mesh.PolygonCount();
    state.counters["tiles"] = mesh.TileCount();
  }
  state.SetLabel(std::to_string(geometry.indices.size() / 3) + " triangles" + (kept ? ", built before" : ""));
}
// A fixed count: each iteration builds the mesh untimed first, which a time target would repeat thousands of times.
BENCHMARK(BM_BuildIslandMesh)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

// Agents of mixed sizes wander between random points; an agent that arrives is sent on at once, so the crowd
// keeps planning paths as well as steering. One frame: the re-aiming plus one Update of the whole crowd.
struct Wanderers {
  fw::NavCrowd crowd{IslandMesh()};
  std::mt19937 rng{11};
  std::uniform_real_distribution<float> pos{-95.0f, 95.0f};
  std::vector<fw::NavAgentId> ids;

  explicit Wanderers(int count) {
    std::uniform_real_distribution<float> radius(1.0f, 3.0f), speed(2.5f, 7.0f);
    for (int i = 0; i < count; ++i) {
      ids.push_back(crowd.AddAgent({pos(rng), 0, pos(rng)}, fw::AgentDef{.radius = radius(rng), .speed = speed(rng)}));
      crowd.SetDestination(ids.back(), {pos(rng), 0, pos(rng)});
    }
    for (int i = 0; i < 400; ++i) Frame(); // settle: paths planned, agents spread out
  }
  void Frame() {
    for (fw::NavAgentId id : ids)
      if (crowd.HasReachedDestination(id)) crowd.SetDestination(id, {pos(rng), 0, pos(rng)});
    crowd.Update(1.0f / 80.0f);
  }
};

double Seconds(Wanderers& w) {
  const auto start = std::chrono::steady_clock::now();
  w.Frame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_CrowdUpdate(benchmark::State& state) {
  Wanderers w(static_cast<int>(state.range(0)));
  for (auto _ : state) state.SetIterationTime(Seconds(w));
  state.counters["agents"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_CrowdUpdate)->Arg(12)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Both crowds stepped in turn, frame for frame, so a busy machine slows both alike; reports the mean time
// of each and their ratio (the iteration time shown is the pair).
void BM_CrowdScaling(benchmark::State& state) {
  Wanderers few(12), many(200);
  double fewTotal = 0.0, manyTotal = 0.0;
  for (auto _ : state) {
    const double a = Seconds(few), b = Seconds(many);
    fewTotal += a;
    manyTotal += b;
    state.SetIterationTime(a + b);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["us_12"] = fewTotal / n * 1e6;
  state.counters["us_200"] = manyTotal / n * 1e6;
  state.counters["ratio"] = manyTotal / fewTotal;
}
BENCHMARK(BM_CrowdScaling)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace
