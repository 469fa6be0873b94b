// One navigation and animation update of a herd of 12 and of 200 dinosaurs on the island, in one run: the
// cost should grow about linearly with the herd.
#include "content/models/DinoModelBuilder.h"
#include "content/terrain/IslandScenery.h"
#include "content/terrain/IslandTerrain.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/NavigationSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

// Dealt out in turn by index, so a herd of 12 has two of each species and a herd of 200 has 34 of
// the first two and 33 of the others.
const char* const kSpecies[] = {"RAPTOR", "TRICERATOPS", "STEGOSAURUS", "T-REX", "ANKYLOSAURUS", "DILOPHOSAURUS"};

// A scene with the island, its navigation ground, and `count` walking, animated dinosaurs.
class Herd {
public:
  explicit Herd(int count) {
    navigation_ = std::make_unique<fw::NavigationSystem>(engine_);
    animation_ = std::make_unique<fw::AnimationSystem>(engine_);
    engine_.AddSystem(animation_.get());
    const std::string name = "Herd" + std::to_string(count);
    // The count is part of the name because scene registration is static and both herds exist at
    // once: "Herd12" and "Herd200" must not collide. The builder runs during the load below and
    // fills agents_ through the captured this.
    fw::Engine::RegisterScene(name, [count, this](fw::Engine& e) {
      auto island = content::SharedIslandTerrain();
      const fw::NavGeometry geometry = island->Navigation();
      fw::GameObject& ground = e.CreateObject("NavGround");
      ground.AddComponent<fw::NavSurface>().SetMesh(geometry.vertices, geometry.indices);
      for (const fw::NavBox& box : geometry.obstacleBoxes) {
        fw::GameObject& rock = e.CreateObject("Obstacle");
        rock.transform().SetLocalPosition(box.center);
        // The box's yaw is in radians and turns the opposite way, hence the conversion and the
        // minus sign.
        rock.transform().RotateYaw(-glm::degrees(box.yaw));
        rock.AddComponent<fw::NavObstacle>().size = box.halfExtents * 2.0f;
      }
      std::vector<fw::GameObject*> templates;
      for (const char* s : kSpecies) templates.push_back(&content::CreateDinosaurTemplate(e, s, false));
      for (int i = 0; i < count; ++i) {
        // Spaces the herd evenly on a circle of radius 30: 12 animals stand 30 degrees (about 15.5
        // units) apart, 200 only 1.8 degrees (about 0.9 units).
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        const glm::vec3 at(30.0f * std::cos(angle), 0.0f, 30.0f * std::sin(angle));
        fw::GameObject& dino = e.Instantiate(*templates[i % templates.size()], at, glm::quat(1, 0, 0, 0));
        fw::NavMeshAgent& agent = dino.AddComponent<fw::NavMeshAgent>();
        agent.speed = 4.0f;
        agents_.push_back(agent);
      }
    });
    engine_.LoadSceneNow(name);
    for (fw::Ref<fw::NavMeshAgent>& a : agents_)
      if (auto* agent = a.get()) {
        const glm::vec3 p = agent->transform().position();
        agent->SetDestination(glm::vec3(-p.x, 0.0f, -p.z)); // across the island: they meet in the middle
        // Matches the agent's speed of 4 set in the scene builder; change both together.
        if (auto* anim = agent->gameObject().GetComponentInChildren<fw::Animator>()) anim->SetFloat("Walk", 4.0f);
      }
    // Runs a quarter of a simulated second before any timing, so the first frames after loading
    // are not measured.
    for (int i = 0; i < 20; ++i) Frame();
  }
  // The step is fixed whatever the real frame took, so both herds advance by the same simulated
  // time per call.
  void Frame() { engine_.RunFrame(1.0f / 80.0f); }

private:
  // Must stay the first member: the systems are constructed with it, and reverse destruction order
  // makes it outlive them.
  fw::Engine engine_;
  std::unique_ptr<fw::NavigationSystem> navigation_;
  std::unique_ptr<fw::AnimationSystem> animation_;
  std::vector<fw::Ref<fw::NavMeshAgent>> agents_;
};

void BM_HerdUpdate(benchmark::State& state) {
  // Seeded before the herds are built, so that draws from this generator repeat each time the
  // benchmark function is entered.
  fw::Random::Seed(1);
  Herd small(12), large(200);
  using Clock = std::chrono::steady_clock;
  double smallSeconds = 0.0, largeSeconds = 0.0;
  int64_t frames = 0;
  // Alternating, so that machine load weighs on both alike.
  for (auto _ : state) {
    const auto t0 = Clock::now();
    small.Frame();
    const auto t1 = Clock::now();
    large.Frame();
    const auto t2 = Clock::now();
    smallSeconds += std::chrono::duration<double>(t1 - t0).count();
    largeSeconds += std::chrono::duration<double>(t2 - t1).count();
    ++frames;
  }
  state.counters["herd12_us"] = 1e6 * smallSeconds / static_cast<double>(frames);
  state.counters["herd200_us"] = 1e6 * largeSeconds / static_cast<double>(frames);
  // Both totals cover the same number of frames, so they divide directly; 200 / 12 gives about
  // 16.7 for linear growth.
  state.counters["ratio"] = largeSeconds / smallSeconds;
}
BENCHMARK(BM_HerdUpdate)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
