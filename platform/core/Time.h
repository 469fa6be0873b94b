// Game time. The engine advances it once per frame (Engine::RunFrame); everything here is read-only for the
// game except the time scale and the target frame rate.
//
// Game time ("scaled") runs at timeScale × real time: 0 stops it (pause menu), 0.2 is slow motion. Delayed
// calls, waits and physics steps follow game time; the unscaled clocks follow real time.
#pragma once

#include <cstdint>

namespace fw::Time {

// Seconds of game time of this frame (the fixed step while physics steps run).
float deltaTime();
// Seconds of real time of this frame.
float unscaledDeltaTime();
// The physics step: 0.02 s.
float fixedDeltaTime();
// Game seconds since start; during a physics step, the time of that step.
double time();
// Real seconds since start.
double unscaledTime();
// Game time of the last physics step.
double fixedTime();
// Frames since start (the first frame is 1).
int64_t frameCount();

float timeScale();
// Negative values are treated as 0.
void SetTimeScale(float scale);

// Frames per second the game asks for; -1 means "as the platform likes". Windowed runs cap at it, headless
// runs advance 1/targetFrameRate of real time per frame (unless --fps overrides it).
int targetFrameRate();
void SetTargetFrameRate(int fps);

// The longest frame the engine accounts for, so a stall (a debugger, a slow disk) does not release a burst of
// physics steps.
constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
constexpr float kFixedDeltaTime = 0.02f;

} // namespace fw::Time
