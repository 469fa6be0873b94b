// The ball-runner's own sounds, synthesized like the rest (deterministic, effects at -3 dBFS, the loop at
// -6 dBFS): "runner-start" (the second click of TAP TO PLAY), "runner-hit" (the ball knocking on a block),
// "runner-pickup" (an item collected), "runner-dead" (game over), "runner-music" (a looping arcade tune).
#pragma once

#include "platform/audio/ClipData.h"

#include <string_view>

// The cached clip of `name`; an empty clip for a name that is none of the above.
const fw::ClipData& GetRunnerSound(std::string_view name);
