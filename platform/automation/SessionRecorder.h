// Records a played session as a script that replays it: the start (seed, frame rate, first scene, channel,
// clock, every stored entry), then each game action a player's input caused, in the harness's own commands,
// each after the `frames` that passed since the one before, and at the end the state it reached.
//
// Actions come from the modules that turn raw input into game actions (Automation::NoteInput: a button
// clicked or a toggle flipped by a pointer, a world object tapped), from this frame's keys, and from two
// probes read at the end of every frame: the on-screen stick's axes and the device tilt. A command is written
// to run right before the frame in which its action happened, which is when a script's command reaches the
// game, so the replay sees the same input in the same frames.
//
// The file is written a whole line at a time and flushed every second of real time, so after a crash it holds
// every line up to the last flush; Finish() writes the rest and the final state.
#pragma once

#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"

#include <cstdint>
#include <cstdio>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace fw {

struct SessionStart {
  uint64_t seed = 0;
  int fps = 0; // 0: the rate the game asks for
  std::string game, scene, channel, lang, clock;
};

class SessionRecorder final : public EngineSystem {
public:
  // Creates (or replaces) the file at `path`; nullptr with a reason when it cannot be written.
  static std::unique_ptr<SessionRecorder> Create(const std::string& path, std::string* error);
  ~SessionRecorder() override;

  // The header: call once, before the first frame.
  void WriteStart(const SessionStart& start, const std::vector<StoredEntry>& store);

  // A command that reproduces a start-up choice (`bot on`), run before the first frame: call after WriteStart.
  void StartCommand(const std::string& command) { Line(command); }

  // The axes of the stick the game steers with now, when there is one.
  std::function<std::optional<glm::vec2>()> stickProbe;
  // The device tilt the game reads now.
  std::function<float()> tiltProbe;

  // Gathers what the frame that just ended did.
  void OnFrameEnd() override;
  // The frames since the last action, the final state (as a comment and as a closing `dump`), then closes.
  void Finish(int64_t framesRun);

private:
  SessionRecorder() = default;
  void Line(const std::string& text);
  // Writes `frames N` so the next line runs when `frameCount` frames have run.
  void AdvanceTo(int64_t frameCount);
  void Flush();

  std::FILE* file_ = nullptr;
  int64_t cursor_ = 0; // frames run when the last written command takes effect
  glm::vec2 lastStick_{0.0f};
  float lastTilt_ = 0.0f;
  std::chrono::steady_clock::time_point lastFlush_;
  bool finished_ = false;
};

} // namespace fw
