// The ball-runner: a play frame ("Runner_Play" at its start: the shaft, the ball, lights and shadows, the score)
// against an empty frame (a camera clearing the screen), 1280x720, in alternating blocks of the same run; and a
// headless run's pace in game seconds per wall second, with the ball kept falling at the view's pace so the
// generator and the remover work all along (the run's speed climbs to its cap).
// The frame benchmark needs a display; with Mesa's llvmpipe set LP_NUM_THREADS=2 to match the target machine.
#include "bench/app/FrameTimes.h"
#include "tests/support/SceneFrameRig.h"

#include "content/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/UiSystem.h"
#include "platform/view/Camera.h"
#include "runner/GamePlay_GameController.h"
#include "runner/MetalBallController.h"
#include "runner/MyCameraMove.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kFramesPerBlock = 120;
constexpr int kBlocks = 10;

void BM_RunnerPlayFrames(benchmark::State& state) {
  fw::Engine::RegisterScene("BenchEmpty", [](fw::Engine& e) {
    fw::Camera& c = e.CreateObject("Camera").AddComponent<fw::Camera>();
    c.clear = fw::ClearMode::Colour;
  });
  SceneFrameRig rig;
  std::string error;
  if (!rig.Open("BenchEmpty", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  FrameTimes times[2]; // [0] empty, [1] play
  int phase = 0, inBlock = 0;
  for (auto _ : state) {
    if (inBlock == kFramesPerBlock) {
      state.PauseTiming();
      phase = 1 - phase;
      inBlock = 0;
      if (!rig.Load(phase == 0 ? "BenchEmpty" : "Runner_Play", &error)) {
        state.SkipWithError(error.c_str());
        return;
      }
      state.ResumeTiming();
    }
    rig.Frame();
    times[phase].Add(rig.ShownFrameMs());
    ++inBlock;
  }
  state.counters["empty_ms"] = times[0].MeanMs();
  times[1].Report(state, "play");
  state.counters["ratio"] = times[1].MeanMs() / times[0].MeanMs();
}
BENCHMARK(BM_RunnerPlayFrames)->Unit(benchmark::kMillisecond)->Iterations(kFramesPerBlock * kBlocks);

// One iteration: a fresh run of 120 game seconds at 80 frames a second.
void BM_RunnerHeadlessRun(benchmark::State& state) {
  fw::MemoryStore store;
  fw::InstallStore(&store);
  fw::Input::Reset();
  double gameSeconds = 0.0, wallSeconds = 0.0;
  content::RegisterScenes();
  for (auto _ : state) {
    fw::Engine engine;
    fw::InputSystem input;
    fw::UiSystem ui;
    ui.SetDrawn(false);
    engine.AddSystem(&input);
    engine.AddSystem(&ui);
    fw::PhysicsWorld physics(engine);
    engine.LoadSceneNow("Runner_Play");
    auto* game = engine.FindObjectOfType<GamePlay_GameController>();
    auto* view = engine.FindObjectOfType<MyCameraMove>();
    fw::GameObject* ball = game->player.get();
    ball->RemoveComponent(*ball->GetComponent<MetalBallController>());
    ball->RemoveComponent(*ball->GetComponent<fw::Rigidbody>());
    ball->RemoveComponent(*ball->GetComponent<fw::SphereCollider>());
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 120 * 80; ++i) {
      ball->transform().SetPosition({0.0f, view->transform().position().y + 2.0f, 0.0f});
      engine.RunFrame(1.0f / 80.0f);
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += engine.time().time;
    benchmark::DoNotOptimize(game->Score);
    engine.Shutdown();
  }
  state.counters["game_s_per_s"] = gameSeconds / wallSeconds;
  fw::InstallStore(nullptr);
}
BENCHMARK(BM_RunnerHeadlessRun)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
