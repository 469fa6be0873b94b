// The battle's frame time in the fight (briefing closed, the first wave out) against an empty frame (a camera
// clearing the screen), 1280x720, in one run, as the player sees it (between presents), and the cost of one
// fixed step of the player's side (movement with its forward and ground rays, the status's regeneration and
// energy) on the loaded battle.
// Run under a display; with Mesa's llvmpipe set LP_NUM_THREADS=2 to match the 2-core target machine.
#include "bench/support/FramesAgainstEmpty.h"

#include "battle/opponents/DinoPlay_MissionDetailController.h"
#include "battle/player/DinoPlay_CharacterController.h"
#include "battle/player/DinoPlay_CharacterStatusController.h"
#include "content/Scenes.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/MemoryStore.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// CPU seconds of the whole process so far, every thread (the software rasteriser's too): less sensitive to
// other load on the machine than the wall clock.
double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

// Past the mission briefing (it pauses the battle until closed) and into the fight: the first wave is out.
void StartTheFight(SceneFrameRig& rig) {
  for (int i = 0; i < 60; ++i) rig.Frame();
  if (auto* briefing = rig.engine().FindObjectOfType<DinoPlay_MissionDetailController>()) briefing->CloseButton();
  for (int i = 0; i < 160; ++i) rig.Frame();
}

// The battle and the empty frame in alternating blocks on one rig (one engine and one GL context per process).
void BM_BattleFrames(benchmark::State& state) {
  // The dinosaur walks in circles, so the view, the shadows and the mini-map change every frame.
  fw::Input::SetScriptStick({1.0f, 0.3f});
  double cpu[2] = {0.0, 0.0};
  // What the battle hands the rasteriser a frame: triangles of the views' passes, draw calls of every pass.
  double triangles = 0.0, draws = 0.0;
  const auto load = [](SceneFrameRig& rig, std::string* error) {
    fw::Random::Seed(1); // the same opponents in every block
    if (!rig.Load("Fenwold_Play_1", error)) return false;
    StartTheFight(rig);
    return true;
  };
  const auto draw = [&](SceneFrameRig& rig, int phase) {
    const double c0 = ProcessCpuSeconds();
    rig.Frame();
    cpu[phase] += ProcessCpuSeconds() - c0;
    if (phase == 1) {
      triangles += rig.renderer().Stats().triangles;
      draws += rig.renderer().Stats().drawCalls;
    }
  };
  const auto times = bench::TimeAgainstEmpty(state, "battle", load, draw);
  fw::Input::SetScriptStick({0.0f, 0.0f});
  if (!times) return;
  const auto frames = [&](int phase) { return static_cast<double>((*times)[phase].Count()); };
  state.counters["empty_cpu_ms"] = 1e3 * cpu[0] / frames(0);
  state.counters["battle_cpu_ms"] = 1e3 * cpu[1] / frames(1);
  state.counters["battle_triangles"] = triangles / frames(1);
  state.counters["battle_draws"] = draws / frames(1);
}
// Reported against the empty frame of the same run (ratio, and battle_p99_ms for the slow frames).
BENCHMARK(BM_BattleFrames)->Unit(benchmark::kMillisecond)->Iterations(bench::kFramesAgainstEmpty);

// One physics step's worth of the player's own hooks, without drawing.
void BM_PlayerFixedStep(benchmark::State& state) {
  fw::MemoryStore store;
  fw::InstallStore(&store);
  {
    fw::Engine engine;
    fw::PhysicsWorld physics(engine);
    fw::AnimationSystem animation(engine);
    engine.AddSystem(&animation);
    content::RegisterScenes();
    engine.LoadSceneNow("Fenwold_Play_1");
    for (int i = 0; i < 5; ++i) engine.RunFrame(1.0f / 80.0f);
    auto* controller = engine.FindObjectOfType<DinoPlay_CharacterController>();
    auto* status = engine.FindObjectOfType<DinoPlay_CharacterStatusController>();
    if (!controller || !status) {
      state.SkipWithError("no player in the battle scene");
    } else {
      const glm::vec3 start = controller->transform().position();
      fw::Input::SetScriptStick({0.0f, 1.0f});
      int64_t steps = 0;
      for (auto _ : state) {
        controller->FixedUpdate();
        status->FixedUpdate();
        if (++steps % 100 == 0) controller->transform().SetPosition(start); // stay on the island
      }
      fw::Input::SetScriptStick({0.0f, 0.0f});
      state.SetItemsProcessed(steps);
    }
    engine.Shutdown();
  }
  fw::InstallStore(nullptr);
}
BENCHMARK(BM_PlayerFixedStep)->Unit(benchmark::kMicrosecond);

} // namespace
