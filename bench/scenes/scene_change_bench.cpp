// The longest frame a player sees while the game changes scenes, 1280x720 in a hidden window, driven as a
// player drives it: from the Home screen the missions button, the character's choice and the first mission are pressed (the fade, then the
// battle's load), and from the battle the pause menu's Home button (the fade, then the Home screen's load).
// Each change is timed from the press until a second after the new scene's first frame; frame times are
// those between presents, so a frame held up by a load counts whole. The first round trip is the session's
// first (the battle's navigation mesh is built there); later ones are what a returning player meets.
// Run under a display; with Mesa's llvmpipe set LP_NUM_THREADS=2 to match the 2-core target machine.
#include "tests/support/SceneFrameRig.h"

#include "battle/player/DinoPlay_SettingButtonController_Label.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

constexpr int kRoundTrips = 3;
constexpr int kFramesAfterLoad = 80; // a second at the game's pace

struct Change {
  double longestMs = 0.0;   // the longest frame between presents
  double longestLoadMs = 0.0; // the longest single call of the frame (engine and drawing) on its own
  bool ok = false;
};

// Runs frames from now until `scene` is active and kFramesAfterLoad frames more, at most `limit` frames.
Change TimeUntil(SceneFrameRig& rig, const std::string& scene, int limit = 800) {
  Change c;
  int after = -1;
  for (int i = 0; i < limit && after < kFramesAfterLoad; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    rig.Frame();
    const double callMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    c.longestMs = std::max(c.longestMs, rig.ShownFrameMs());
    c.longestLoadMs = std::max(c.longestLoadMs, callMs);
    if (after >= 0) ++after;
    else if (rig.engine().sceneName() == scene) after = 0;
  }
  c.ok = after >= kFramesAfterLoad;
  return c;
}

bool Press(SceneFrameRig& rig, const std::string& path, int framesAfter, std::string* error) {
  *error = fw::UiSystem::ClickPath(path);
  if (!error->empty()) return false;
  for (int i = 0; i < framesAfter; ++i) rig.Frame();
  return true;
}

void BM_SceneChanges(benchmark::State& state) {
  SceneFrameRig rig;
  std::string error;
  if (!rig.Open("Fenwold_Home", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  Change toBattle[kRoundTrips], toHome[kRoundTrips];
  for (auto _ : state) {
    for (int trip = 0; trip < kRoundTrips; ++trip) {
      for (int i = 0; i < 60; ++i) rig.Frame();
      if (!Press(rig, "MainMenu_Mission", 170, &error) || !Press(rig, "SelectThisCharacter", 40, &error)) break;
      error = fw::UiSystem::ClickPath("Mission_1/select_button");
      if (!error.empty()) break;
      toBattle[trip] = TimeUntil(rig, "Fenwold_Play_1");
      auto* menu = rig.engine().FindObjectOfType<DinoPlay_SettingButtonController_Label>();
      if (!toBattle[trip].ok || !menu) {
        error = "the battle did not load";
        break;
      }
      menu->Home_Button();
      toHome[trip] = TimeUntil(rig, "Fenwold_Home");
      if (!toHome[trip].ok) {
        error = "the Home screen did not load";
        break;
      }
    }
  }
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  double battleLater = 0.0, homeLater = 0.0, battleCall = 0.0, homeCall = 0.0;
  for (int trip = 1; trip < kRoundTrips; ++trip) {
    battleLater = std::max(battleLater, toBattle[trip].longestMs);
    homeLater = std::max(homeLater, toHome[trip].longestMs);
  }
  for (int trip = 0; trip < kRoundTrips; ++trip) {
    battleCall = std::max(battleCall, toBattle[trip].longestLoadMs);
    homeCall = std::max(homeCall, toHome[trip].longestLoadMs);
  }
  state.counters["to_battle_first_longest_ms"] = toBattle[0].longestMs;
  state.counters["to_battle_longest_ms"] = battleLater;
  state.counters["to_home_longest_ms"] = std::max(toHome[0].longestMs, homeLater);
  state.counters["to_battle_frame_call_ms"] = battleCall;
  state.counters["to_home_frame_call_ms"] = homeCall;
}
BENCHMARK(BM_SceneChanges)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
