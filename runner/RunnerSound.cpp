/*
 * Places each clip where the listener stands at the moment of the call.
 */
#include "runner/RunnerSound.h"

namespace RunnerSound {

void Play(fw::ClipId clip, float volume) {
  if (clip == 0) return;
  fw::Audio& audio = fw::GlobalAudio();
  audio.PlayClipAtPoint(clip, audio.GetListenerPosition(), volume);
}

} // namespace RunnerSound
