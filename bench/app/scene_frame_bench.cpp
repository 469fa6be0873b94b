// Frame times of the showcase and of the Home screen ("Fenwold_Home" as the player meets it: the clearing, the
// running dinosaur, the main menu and the balances; then with its largest panels open, the upgrades and the
// shop) against an empty frame (a camera clearing the screen), 1280x720, each in one run. Frame times are
// the times between presents: what the player sees.
// Run under a display; with Mesa's llvmpipe set LP_NUM_THREADS=2 to match the 2-core target machine.
#include "bench/support/FramesAgainstEmpty.h"

#include "platform/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Loads `scene`, presses the button at `click` and lets its panel finish opening.
bench::LoadScene LoadAndClick(const std::string& scene, const std::string& click) {
  return [scene, click](SceneFrameRig& rig, std::string* error) {
    if (!rig.Load(scene, error)) return false;
    for (int i = 0; i < 40; ++i) rig.Frame();
    *error = fw::UiSystem::ClickPath(click);
    if (!error->empty()) return false;
    for (int i = 0; i < 80; ++i) rig.Frame();
    return true;
  };
}

void BM_SceneFrames(benchmark::State& state) { bench::TimeAgainstEmpty(state, "showcase", bench::LoadByName("Showcase")); }
BENCHMARK(BM_SceneFrames)->Unit(benchmark::kMillisecond)->Iterations(bench::kFramesAgainstEmpty);

// Reported against the empty frame of the same run (ratio, and home_p99_ms for the slow frames).
void BM_HomeFrames(benchmark::State& state) { bench::TimeAgainstEmpty(state, "home", bench::LoadByName("Fenwold_Home")); }
BENCHMARK(BM_HomeFrames)->Unit(benchmark::kMillisecond)->Iterations(bench::kFramesAgainstEmpty);

// And with the panels that cover the most of it open.
void BM_HomeUpgradePanelFrames(benchmark::State& state) {
  bench::TimeAgainstEmpty(state, "upgrade", LoadAndClick("Fenwold_Home", "MainMenu_Upgrade"));
}
BENCHMARK(BM_HomeUpgradePanelFrames)->Unit(benchmark::kMillisecond)->Iterations(bench::kFramesAgainstEmpty);

void BM_HomeShopPanelFrames(benchmark::State& state) {
  bench::TimeAgainstEmpty(state, "shop", LoadAndClick("Fenwold_Home", "MainMenu_Shop"));
}
BENCHMARK(BM_HomeShopPanelFrames)->Unit(benchmark::kMillisecond)->Iterations(bench::kFramesAgainstEmpty);

} // namespace
