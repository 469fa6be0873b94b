/*
 * Both entry points test the clip and the mute switch at call time, then hand over to the global
 * audio, differing only in position.
 */
#include "battle/player/DinoPlay_Sound.h"

#include "state/StaticStatus_Game.h"

void DinoPlay_Sound::PlayAt(fw::ClipId clip, glm::vec3 position, float volume) {
  if (clip == 0 || StaticStatus_Game::isMuteSFX) return;
  fw::GlobalAudio().PlayClipAtPoint(clip, position, volume);
}

void DinoPlay_Sound::PlayInterface(fw::ClipId clip, float volume) {
  if (clip == 0 || StaticStatus_Game::isMuteSFX) return;
  fw::Audio& audio = fw::GlobalAudio();
  audio.PlayClipAtPoint(clip, audio.GetListenerPosition(), volume);
}
