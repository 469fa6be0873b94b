// One animation update (AnimationSystem::OnAnimate, one 1/80 s frame) of 12 and of 200 animated rigs of 15
// bones, each running a walk/idle machine that blends a quarter of the time and fires footstep events. The cost
// must grow about linearly with the rigs: AnimationUpdateRatio reports time(200) / time(12), which must stay at
// most 20 (16.7 times the rigs).
//
//   bench_anim --benchmark_min_time=1
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

namespace {

constexpr int kBones = 15;
constexpr float kFrame = 1.0f / 80.0f;

// What a model's footstep component does per event, minus the sound.
class FootStep : public fw::Behaviour<FootStep> {
public:
  void PlayFootStep() { ++steps; }
  static void DeclareMessages(fw::MessageTableBuilder<FootStep>& t) { t.Add("PlayFootStep", &FootStep::PlayFootStep); }
  long steps = 0;
};

std::string BoneName(int i) { return "Bone" + std::to_string(i); }

std::shared_ptr<fw::AnimClip> SwingClip(const std::string& name, float length, float amplitude) {
  auto clip = std::make_shared<fw::AnimClip>();
  clip->name = name;
  clip->length = length;
  clip->loop = true;
  for (int b = 0; b < kBones; ++b) {
    fw::AnimBoneTrack track{.bone = BoneName(b)};
    for (int k = 0; k <= 4; ++k) {
      const float t = length * static_cast<float>(k) / 4.0f;
      const float swing = amplitude * std::sin(static_cast<float>(k) * 1.5707964f + static_cast<float>(b));
      track.rotation.push_back({t, glm::angleAxis(swing, glm::vec3(1, 0, 0))});
      track.position.push_back({t, glm::vec3(0.0f, 0.5f + 0.05f * swing, 0.0f)});
    }
    clip->tracks.push_back(std::move(track));
  }
  clip->events = {{.time = 0.25f * length, .operation = "PlayFootStep"},
                  {.time = 0.75f * length, .operation = "PlayFootStep"}};
  return clip;
}

std::shared_ptr<const fw::AnimStateMachineDef> WalkMachine() {
  auto def = std::make_shared<fw::AnimStateMachineDef>();
  def->parameters = {{.name = "Walk", .defaultValue = 2.0f}};
  def->states = {
      {.name = "Idle",
       .clip = SwingClip("idle", 1.0f, 0.1f),
       .transitions = {{.to = "Walk", .hasExitTime = true, .exitTime = 1.0f, .duration = 0.25f}}},
      {.name = "Walk",
       .clip = SwingClip("walk", 1.0f, 0.6f),
       .transitions = {{.to = "Idle", .hasExitTime = true, .exitTime = 1.0f, .duration = 0.25f}}},
  };
  return def;
}

// `count` rigs under a root object: each a model with an animator, a footstep component and a chain of bones.
fw::GameObject& BuildCrowd(fw::Engine& engine, const std::string& name, int count) {
  static const auto machine = WalkMachine();
  fw::GameObject& root = engine.CreateObject(name);
  for (int i = 0; i < count; ++i) {
    fw::GameObject& model = engine.CreateObject("Model", &root);
    model.transform().SetLocalPosition(glm::vec3(static_cast<float>(i), 0.0f, 0.0f));
    model.AddComponent<FootStep>();
    fw::Animator& animator = model.AddComponent<fw::Animator>(machine);
    fw::GameObject* parent = &model;
    for (int b = 0; b < kBones; ++b) parent = &engine.CreateObject(BoneName(b), parent);
    // Spread the rigs over the cycle so that some are always blending.
    animator.Play(i % 2 ? "Walk" : "Idle", std::fmod(0.37f * static_cast<float>(i), 1.0f));
  }
  return root;
}

struct World {
  fw::Engine engine;
  fw::AnimationSystem animation{engine};
  World() { engine.AddSystem(&animation); }
};

void AnimationUpdate(benchmark::State& state) {
  World world;
  BuildCrowd(world.engine, "Crowd", static_cast<int>(state.range(0)));
  world.engine.RunFrame(kFrame); // starts: the rigs are bound
  for (auto _ : state) world.animation.OnAnimate(kFrame);
  state.counters["rigs"] = static_cast<double>(state.range(0));
  state.counters["per_rig"] =
      benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate |
                                                                                     benchmark::Counter::kInvert);
}
BENCHMARK(AnimationUpdate)->Arg(12)->Arg(200)->Unit(benchmark::kMicrosecond);

// Both crowds live in one engine; only one is shown at a time, so each update moves just that one.
void AnimationUpdateRatio(benchmark::State& state) {
  World world;
  fw::GameObject& small = BuildCrowd(world.engine, "Small", 12);
  fw::GameObject& large = BuildCrowd(world.engine, "Large", 200);
  world.engine.RunFrame(kFrame);
  using Clock = std::chrono::steady_clock;
  auto timeUpdates = [&](fw::GameObject& shown, fw::GameObject& hidden, int updates) {
    hidden.SetActive(false);
    shown.SetActive(true);
    const auto start = Clock::now();
    for (int i = 0; i < updates; ++i) world.animation.OnAnimate(kFrame);
    return std::chrono::duration<double>(Clock::now() - start).count() / updates;
  };
  double small_s = 0.0;
  double large_s = 0.0;
  for (auto _ : state) {
    small_s += timeUpdates(small, large, 200);
    large_s += timeUpdates(large, small, 20);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["us_12"] = small_s / n * 1e6;
  state.counters["us_200"] = large_s / n * 1e6;
  state.counters["ratio"] = large_s / small_s;
}
BENCHMARK(AnimationUpdateRatio)->Unit(benchmark::kMillisecond);

} // namespace
