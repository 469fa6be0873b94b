/*
 * The named operation and the static call end in one function, which tests the clip id and the
 * stored mute switch before it touches the audio.
 */
#include "home/DinoHome_Sound.h"

#include "state/StaticStatus_Game.h"

void DinoHome_Sound::DeclareMessages(fw::MessageTableBuilder<DinoHome_Sound>& t) {
  t.Add("Play", &DinoHome_Sound::Play);
}

void DinoHome_Sound::Play() { PlayEffect(clip, volume); }

void DinoHome_Sound::PlayEffect(fw::ClipId clip, float volume) {
  if (clip == 0 || StaticStatus_Game::isMuteSFX) return;
  fw::Audio& audio = fw::GlobalAudio();
  audio.PlayClipAtPoint(clip, audio.GetListenerPosition(), volume);
}

void DinoHome_Sound::ApplyEffectsMute() { fw::GlobalAudio().SetListenerPause(StaticStatus_Game::isMuteSFX); }
