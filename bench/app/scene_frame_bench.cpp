// Frame time of the showcase against an empty frame (a camera clearing the screen), 1280x720, in one run.
// Run under a display; with Mesa's llvmpipe set LP_NUM_THREADS=2 to match the 2-core target machine.
#include "SceneFrameRig.h"

#include "platform/core/Engine.h"
#include "platform/view/Camera.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void RegisterEmptyScene() {
  fw::Engine::RegisterScene("BenchEmpty", [](fw::Engine& e) {
    fw::Camera& c = e.CreateObject("Camera").AddComponent<fw::Camera>();
    c.clear = fw::ClearMode::Colour;
  });
}

void BM_SceneFrames(benchmark::State& state) {
  RegisterEmptyScene();
  SceneFrameRig empty, showcase;
  std::string error;
  if (!empty.Open("BenchEmpty", &error) || !showcase.Open("Showcase", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Both are timed alternately in the same run, so machine load affects them alike.
  using Clock = std::chrono::steady_clock;
  double emptySeconds = 0.0, showcaseSeconds = 0.0;
  int64_t frames = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    empty.Frame();
    auto t1 = Clock::now();
    showcase.Frame();
    auto t2 = Clock::now();
    emptySeconds += std::chrono::duration<double>(t1 - t0).count();
    showcaseSeconds += std::chrono::duration<double>(t2 - t1).count();
    ++frames;
  }
  state.counters["empty_ms"] = 1e3 * emptySeconds / static_cast<double>(frames);
  state.counters["showcase_ms"] = 1e3 * showcaseSeconds / static_cast<double>(frames);
  state.counters["showcase_fps"] = static_cast<double>(frames) / showcaseSeconds;
  state.counters["ratio"] = showcaseSeconds / emptySeconds;
}
BENCHMARK(BM_SceneFrames)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
