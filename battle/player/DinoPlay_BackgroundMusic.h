// The battle's music: one looping source that plays from the scene's start until the scene is left.
//
// The source ignores the listener's pause, which is how sound effects are muted, so the two switches stay
// independent: muting effects never stops the music, and muting the music (SetMute, driven by the settings
// panel from StaticStatus_Game::isMuteBG) leaves effects playing. A muted source goes on running unheard.
//
// Created (Awake): the source is made and muted when isMuteBG is set, so the stored switch holds from the
// first frame, before the pause menu was ever opened. Start: the music begins. Removed: the source is freed,
// which ends the music. The closing sequences of a battle reuse the source for their jingle (PlayClip), so
// the music switch silences the jingle too.
//
// Named operations: "SetMute" (number), "SetIgnoreListenerPause" (number).
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

class DinoPlay_BackgroundMusic : public fw::Behaviour<DinoPlay_BackgroundMusic> {
public:
  fw::ClipId clip = 0;  // a clip of fw::GlobalAudio() ("music-battle")
  float volume = 0.6f;  // 0..1
  bool loop = true;

  DinoPlay_BackgroundMusic() = default;
  // A copy plays its own source; it never shares this one's.
  DinoPlay_BackgroundMusic(const DinoPlay_BackgroundMusic& other);

  void SetMute(bool mute);
  bool mute() const { return mute_; }
  // Whether the source plays through the listener's pause (true unless told otherwise).
  void SetIgnoreListenerPause(bool ignore);
  // Replaces what the source plays and starts it from the beginning: `clip` at `volume` (0..1), looping or
  // once. The mute stays as it is.
  void PlayClip(fw::ClipId newClip, float newVolume, bool newLoop);
  // The music is running (muted or not).
  bool isPlaying() const;
  fw::SourceId source() const { return source_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_BackgroundMusic>& t);

private:
  fw::SourceId source_ = 0;
  bool mute_ = false;
  bool ignoreListenerPause_ = true;
};
