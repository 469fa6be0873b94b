/*
 * Reads the shared flag once, at start; later changes reach the listener through MuteButton.
 */
#include "runner/MuteMusic.h"

#include "platform/audio/Audio.h"
#include "runner/MuteButton.h"

void MuteMusic::Start() { fw::GlobalAudio().SetListenerPause(MuteButton::isMute); }
