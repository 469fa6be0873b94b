// The ball-runner's play scene "Runner_Play": the endless shaft, the ball, the scrolling view, the score, the
// game-over and quit panels.
#pragma once

#include "platform/core/Engine.h"

namespace content {

// The view's starting scroll speed, slow enough that the first five points are easy.
inline constexpr float kRunnerStartSpeed = 0.8f;

void BuildRunnerPlayScene(fw::Engine& engine);

} // namespace content

namespace content {

// The play scene with its theme already moved on `levels` times and the view a little way down (pictures of
// the later colours without playing to a score of 50 first).
void BuildRunnerThemeTestScene(fw::Engine& engine, int levels);

} // namespace content
