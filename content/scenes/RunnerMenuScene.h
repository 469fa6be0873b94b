// The ball-runner's main menu "Runner_Menu": the title over a view of the shaft, a blinking "TAP TO PLAY",
// the best score, rate, leaderboard and the sound switch, and the quit panel on Escape.
#pragma once

#include "platform/core/Engine.h"

namespace content {

void BuildRunnerMenuScene(fw::Engine& engine);

} // namespace content
