// An interface sound of the Home screen (a click, a close, a coin): the clip once, heard flat at the
// listener, and silent while sound effects are muted.
//
// Effects are muted by the stored switch StaticStatus_Game::isMuteSFX. The settings panel also pauses the
// process-wide listener for it, but a scene may play a click before that panel has applied the switch, so the
// switch itself is tested on every play. Components that hold a bare clip id play it with PlayEffect.
//
// Named operation: "Play".
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

class DinoHome_Sound : public fw::Behaviour<DinoHome_Sound> {
public:
  fw::ClipId clip = 0;  // a clip of fw::GlobalAudio(); 0 plays nothing
  float volume = 1.0f;  // 0..1

  // Plays the clip once unless effects are muted.
  void Play();

  // Plays `clip` once at the listener (so distance never softens it); dropped while isMuteSFX is set, for a
  // clip of 0, and, by the audio itself, while the listener is paused.
  static void PlayEffect(fw::ClipId clip, float volume = 1.0f);
  // Brings the listener's pause in line with the stored effects switch (paused exactly while isMuteSFX).
  static void ApplyEffectsMute();

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_Sound>& t);
};
