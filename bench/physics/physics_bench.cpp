// A ray through fw::Physics::Raycast against a raw Bullet rayTest in the same world: a hilly 64 × 64 terrain
// on layer 9 and 200 bodies on it (kinematic capsules, static boxes, trigger spheres). The same 256 rays,
// half straight down from above the map and half slanting across it, are cast by both.
//
// BM_RayRatio times both in alternating batches inside one benchmark and reports wrapper ÷ raw as "ratio"
// (the goal is at most 1.2). There the wrapper also hits triggers, as Bullet's plain callback does, so both
// do the same narrowphase work and the ratio is the wrapper's own cost; the default wrapper ray (triggers
// skipped) is timed on its own in BM_PhysicsRaycast. The scene checks once that both find the same body.
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Ray {
  glm::vec3 origin, direction;
};

struct Scene {
  fw::Engine engine;
  std::unique_ptr<fw::PhysicsWorld> world;
  std::vector<Ray> rays;

  Scene() {
    world = std::make_unique<fw::PhysicsWorld>(engine);
    const int n = 64;
    const float cell = 2.0f;
    auto height = [](float x, float z) { return 3.0f * std::sin(x * 0.15f) * std::cos(z * 0.12f); };
    std::vector<glm::vec3> positions;
    std::vector<uint32_t> indices;
    for (int z = 0; z <= n; ++z)
      for (int x = 0; x <= n; ++x) {
        const float wx = (static_cast<float>(x) - n / 2.0f) * cell;
        const float wz = (static_cast<float>(z) - n / 2.0f) * cell;
        positions.push_back({wx, height(wx, wz), wz});
      }
    for (int z = 0; z < n; ++z)
      for (int x = 0; x < n; ++x) {
        const uint32_t i = static_cast<uint32_t>(z * (n + 1) + x);
        indices.insert(indices.end(), {i, i + n + 1, i + 1, i + 1, i + n + 1, i + n + 2});
      }
    fw::GameObject& terrain = engine.CreateObject("Terrain");
    terrain.layer = 9;
    terrain.AddComponent<fw::MeshCollider>().SetMesh(positions, indices);

    std::mt19937 rng(7);
    std::uniform_real_distribution<float> across(-60.0f, 60.0f);
    for (int i = 0; i < 200; ++i) {
      const float x = across(rng), z = across(rng);
      fw::GameObject& o = engine.CreateObject("Body" + std::to_string(i));
      o.transform().SetLocalPosition({x, height(x, z) + 1.0f, z});
      switch (i % 4) {
        case 0:
        case 1:
          o.AddComponent<fw::CapsuleCollider>();
          o.AddComponent<fw::Rigidbody>().isKinematic = true;
          break;
        case 2: o.AddComponent<fw::BoxCollider>().size = {1.5f, 2.0f, 1.5f}; break;
        case 3: {
          auto& s = o.AddComponent<fw::SphereCollider>();
          s.radius = 2.0f;
          s.isTrigger = true;
          break;
        }
      }
    }
    world->OnPhysicsStep(fw::Time::kFixedDeltaTime);

    std::uniform_real_distribution<float> slant(-0.3f, 0.3f);
    for (int i = 0; i < 256; ++i) {
      if (i % 2 == 0)
        rays.push_back({{across(rng), 50.0f, across(rng)}, {0.0f, -1.0f, 0.0f}});
      else
        rays.push_back({{across(rng), 2.0f, -70.0f}, glm::normalize(glm::vec3(slant(rng), -0.02f, 1.0f))});
    }
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

bool WrappedRay(const Ray& r, fw::RaycastHit& hit, bool hitTriggers = false) {
  return fw::Physics::Raycast(r.origin, r.direction, fw::Physics::kInfinity, fw::Physics::kAllLayers, &hit,
                              hitTriggers);
}

// The raw cast: the same world, Bullet's own closest-hit callback, a ray long enough to cross the map.
bool RawRay(btDynamicsWorld& world, const Ray& r, float* distance = nullptr) {
  const btVector3 from(r.origin.x, r.origin.y, r.origin.z);
  const btVector3 to = from + btVector3(r.direction.x, r.direction.y, r.direction.z) * 200.0f;
  btCollisionWorld::ClosestRayResultCallback cb(from, to);
  world.rayTest(from, to, cb);
  if (distance) *distance = cb.m_closestHitFraction * 200.0f;
  return cb.hasHit();
}

// Both casts must agree, or the timing compares different work.
void CheckSameHits(Scene& s) {
  btDynamicsWorld& world = *s.world->NativeWorld();
  for (const Ray& r : s.rays) {
    fw::RaycastHit hit;
    float raw = 0.0f;
    const bool a = WrappedRay(r, hit, true);
    const bool b = RawRay(world, r, &raw);
    if (a != b || (a && std::abs(hit.distance - raw) > 1e-2f)) {
      std::fprintf(stderr, "physics bench: the wrapped and the raw ray disagree (%d/%d, %g/%g)\n", a, b,
                   a ? hit.distance : 0.0f, raw);
      std::exit(1);
    }
  }
}


void BM_PhysicsRaycast(benchmark::State& state) {
  Scene& s = TheScene();
  fw::RaycastHit hit;
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    hits += WrappedRay(s.rays[i++ & 255], hit);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(i);
}
BENCHMARK(BM_PhysicsRaycast);

void BM_PhysicsRaycastWithTriggers(benchmark::State& state) {
  Scene& s = TheScene();
  fw::RaycastHit hit;
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(WrappedRay(s.rays[i++ & 255], hit, true));
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_PhysicsRaycastWithTriggers);

void BM_RawBulletRayTest(benchmark::State& state) {
  Scene& s = TheScene();
  btDynamicsWorld& world = *s.world->NativeWorld();
  size_t i = 0, hits = 0;
  for (auto _ : state) hits += RawRay(world, s.rays[i++ & 255]);
  state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(i);
}
BENCHMARK(BM_RawBulletRayTest);

void BM_RayRatio(benchmark::State& state) {
  Scene& s = TheScene();
  CheckSameHits(s);
  btDynamicsWorld& world = *s.world->NativeWorld();
  using Clock = std::chrono::steady_clock;
  Clock::duration wrapped{}, raw{};
  fw::RaycastHit hit;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (const Ray& r : s.rays) {
      benchmark::DoNotOptimize(WrappedRay(r, hit, true));
      benchmark::DoNotOptimize(hit);
    }
    auto t1 = Clock::now();
    for (const Ray& r : s.rays) benchmark::DoNotOptimize(RawRay(world, r));
    auto t2 = Clock::now();
    wrapped += t1 - t0;
    raw += t2 - t1;
  }
  const double perRay = static_cast<double>(state.iterations()) * static_cast<double>(s.rays.size());
  state.counters["wrapped_ns"] = std::chrono::duration<double, std::nano>(wrapped).count() / perRay;
  state.counters["raw_ns"] = std::chrono::duration<double, std::nano>(raw).count() / perRay;
  state.counters["ratio"] = std::chrono::duration<double>(wrapped).count() / std::chrono::duration<double>(raw).count();
}
BENCHMARK(BM_RayRatio);

} // namespace
