// Frame times of the showcase and of the Home screen ("Fenwold_Home" as the player meets it: the clearing, the
// running dinosaur, the main menu and the balances; then with its largest panels open, the upgrades and the
// shop) against an empty frame (a camera clearing the screen), 1280x720, each in one run. Frame times are
// the times between presents: what the player sees.
// Run under a display; with Mesa's llvmpipe set LP_NUM_THREADS=2 to match the 2-core target machine.
#include "FrameTimes.h"
#include "tests/support/SceneFrameRig.h"

#include "platform/core/Engine.h"
#include "platform/ui/UiSystem.h"
#include "platform/view/Camera.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kFramesPerBlock = 120;
constexpr int kBlocks = 10; // five of each, alternating: a fixed count, so both always get timed

void RegisterEmptyScene() {
  fw::Engine::RegisterScene("BenchEmpty", [](fw::Engine& e) {
    fw::Camera& c = e.CreateObject("Camera").AddComponent<fw::Camera>();
    c.clear = fw::ClearMode::Colour;
  });
}

// Presses the button at `click` (if any) in a freshly loaded scene and lets its panel finish opening.
bool Prepare(SceneFrameRig& rig, const std::string& click, std::string* error) {
  if (click.empty()) return true;
  for (int i = 0; i < 40; ++i) rig.Frame();
  *error = fw::UiSystem::ClickPath(click);
  if (!error->empty()) return false;
  for (int i = 0; i < 80; ++i) rig.Frame();
  return true;
}

// Times `scene` (with the button at `click` pressed first, if any) and the empty frame in alternating blocks of
// frames in the same run, so machine load affects them alike (the scene changes between blocks are not timed);
// reports both means, the scene's frames per second, its 99th-percentile frame and the ratio.
void TimeAgainstEmpty(benchmark::State& state, const std::string& scene, const std::string& label,
                      const std::string& click = "") {
  RegisterEmptyScene();
  SceneFrameRig rig;
  std::string error;
  if (!rig.Open("BenchEmpty", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  FrameTimes times[2]; // [0] empty, [1] the scene
  int phase = 0, inBlock = 0;
  for (auto _ : state) {
    if (inBlock == kFramesPerBlock) {
      state.PauseTiming();
      phase = 1 - phase;
      inBlock = 0;
      if (!rig.Load(phase == 0 ? "BenchEmpty" : scene, &error) || (phase == 1 && !Prepare(rig, click, &error))) {
        state.SkipWithError(error.c_str());
        return;
      }
      state.ResumeTiming();
    }
    rig.Frame();
    times[phase].Add(rig.ShownFrameMs());
    ++inBlock;
  }
  if (times[0].Empty() || times[1].Empty()) {
    state.SkipWithError("too few frames to time both scenes");
    return;
  }
  state.counters["empty_ms"] = times[0].MeanMs();
  times[1].Report(state, label);
  state.counters["ratio"] = times[1].MeanMs() / times[0].MeanMs();
}

void BM_SceneFrames(benchmark::State& state) { TimeAgainstEmpty(state, "Showcase", "showcase"); }
BENCHMARK(BM_SceneFrames)->Unit(benchmark::kMillisecond)->Iterations(kFramesPerBlock * kBlocks);

// Reported against the empty frame of the same run (ratio, and home_p99_ms for the slow frames).
void BM_HomeFrames(benchmark::State& state) { TimeAgainstEmpty(state, "Fenwold_Home", "home"); }
BENCHMARK(BM_HomeFrames)->Unit(benchmark::kMillisecond)->Iterations(kFramesPerBlock * kBlocks);

// And with the panels that cover the most of it open.
void BM_HomeUpgradePanelFrames(benchmark::State& state) {
  TimeAgainstEmpty(state, "Fenwold_Home", "upgrade", "MainMenu_Upgrade");
}
BENCHMARK(BM_HomeUpgradePanelFrames)->Unit(benchmark::kMillisecond)->Iterations(kFramesPerBlock * kBlocks);

void BM_HomeShopPanelFrames(benchmark::State& state) { TimeAgainstEmpty(state, "Fenwold_Home", "shop", "MainMenu_Shop"); }
BENCHMARK(BM_HomeShopPanelFrames)->Unit(benchmark::kMillisecond)->Iterations(kFramesPerBlock * kBlocks);

} // namespace
