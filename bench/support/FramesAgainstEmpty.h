// A scene's frames timed against an empty frame (a camera clearing the screen) on one hidden-window rig, in
// alternating blocks of the same run, so machine load affects both alike; the scene changes between blocks are
// not timed. Frame times are the times between presents: what the player sees.
#pragma once

#include "bench/support/FrameTimes.h"
#include "tests/support/SceneFrameRig.h"

#include "platform/core/Engine.h"
#include "platform/view/Camera.h"

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace bench {

constexpr int kFramesPerBlock = 120;
constexpr int kBlocks = 10; // five of each, alternating: a fixed count, so both always get timed
constexpr int kFramesAgainstEmpty = kFramesPerBlock * kBlocks; // the benchmark's iterations

// Loads the timed scene into the rig (and readies it, untimed); false with `error` set when it cannot.
using LoadScene = std::function<bool(SceneFrameRig& rig, std::string* error)>;
// Draws one frame of the rig; `phase` is 0 for the empty frame, 1 for the scene's.
using DrawFrame = std::function<void(SceneFrameRig& rig, int phase)>;

inline LoadScene LoadByName(std::string scene) {
  return [scene = std::move(scene)](SceneFrameRig& rig, std::string* error) { return rig.Load(scene, error); };
}

// Runs the benchmark's iterations as frames, the empty frame's block first, `load` bringing in the scene for
// its blocks and `draw` (by default a plain frame) drawing each. Sets `empty_ms`, the scene's `<label>_ms`,
// `<label>_fps`, `<label>_p99_ms`, and `ratio`, and gives back the times ([0] empty, [1] the scene); nothing,
// with the benchmark skipped, when there is no display, a scene fails to load, or one side got no frames.
inline std::optional<std::array<FrameTimes, 2>> TimeAgainstEmpty(benchmark::State& state, const std::string& label,
                                                                 const LoadScene& load, const DrawFrame& draw = {}) {
  fw::Engine::RegisterScene("BenchEmpty", [](fw::Engine& e) {
    fw::Camera& c = e.CreateObject("Camera").AddComponent<fw::Camera>();
    c.clear = fw::ClearMode::Colour;
  });
  SceneFrameRig rig;
  std::string error;
  if (!rig.Open("BenchEmpty", &error)) {
    state.SkipWithError(error.c_str());
    return std::nullopt;
  }
  std::array<FrameTimes, 2> times; // [0] empty, [1] the scene
  int phase = 0, inBlock = 0;
  for (auto _ : state) {
    if (inBlock == kFramesPerBlock) {
      state.PauseTiming();
      phase = 1 - phase;
      inBlock = 0;
      if (!(phase == 0 ? rig.Load("BenchEmpty", &error) : load(rig, &error))) {
        state.SkipWithError(error.c_str());
        return std::nullopt;
      }
      state.ResumeTiming();
    }
    if (draw)
      draw(rig, phase);
    else
      rig.Frame();
    times[phase].Add(rig.ShownFrameMs());
    ++inBlock;
  }
  if (times[0].Empty() || times[1].Empty()) {
    state.SkipWithError("too few frames to time both scenes");
    return std::nullopt;
  }
  state.counters["empty_ms"] = times[0].MeanMs();
  times[1].Report(state, label);
  state.counters["ratio"] = times[1].MeanMs() / times[0].MeanMs();
  return times;
}

} // namespace bench
