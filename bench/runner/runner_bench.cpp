// The ball-runner: a play frame ("Runner_Play" at its start: the shaft, the ball, lights and shadows, the score)
// against an empty frame (a camera clearing the screen), 1280x720, in alternating blocks of the same run; and a
// headless run's pace in game seconds per wall second, with the ball kept falling at the view's pace so the
// generator and the remover work all along (the run's speed climbs to its cap).
// The frame benchmark needs a display; with Mesa's llvmpipe set LP_NUM_THREADS=2 to match the target machine.
#include "bench/support/FramesAgainstEmpty.h"

#include "content/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/UiSystem.h"
#include "runner/GamePlay_GameController.h"
#include "runner/MetalBallController.h"
#include "runner/MyCameraMove.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_RunnerPlayFrames(benchmark::State& state) {
  bench::TimeAgainstEmpty(state, "play", bench::LoadByName("Runner_Play"));
}
BENCHMARK(BM_RunnerPlayFrames)->Unit(benchmark::kMillisecond)->Iterations(bench::kFramesAgainstEmpty);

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
