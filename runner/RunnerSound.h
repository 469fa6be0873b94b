// How the ball-runner plays its sounds: a clip once, heard flat at the listener. The runner's sound switch
// (MuteButton) pauses the listener, which drops every one-shot, so nothing here tests the switch itself.
#pragma once

#include "platform/audio/Audio.h"

namespace RunnerSound {
// Plays `clip` once at the listener; a clip of 0 plays nothing.
void Play(fw::ClipId clip, float volume = 1.0f);
} // namespace RunnerSound
