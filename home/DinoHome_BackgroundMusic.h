// The Home screen's music: one looping source that plays from the scene's start until the scene is left.
//
// The source ignores the listener's pause, which is how sound effects are muted, so the two switches stay
// independent: muting effects never stops the music, and muting the music (SetMute, driven by the settings
// panel from StaticStatus_Game::isMuteBG) leaves effects playing. A muted source goes on running unheard.
//
// Created (Awake): the source is made, muted when isMuteBG is set, and the listener's pause is brought in line
// with isMuteSFX, so both stored switches hold from the first frame, before any settings panel has opened.
// Start: the music begins. Removed: the source is freed, which ends the music.
//
// Named operations: "SetMute" (number), "SetIgnoreListenerPause" (number) — how a settings panel that does
// not know this class (the battle's) switches it.
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

class DinoHome_BackgroundMusic : public fw::Behaviour<DinoHome_BackgroundMusic> {
public:
  fw::ClipId clip = 0;  // a clip of fw::GlobalAudio() ("music-home")
  float volume = 0.7f;  // 0..1

  DinoHome_BackgroundMusic() = default;
  // A copy plays its own source; it never shares this one's.
  DinoHome_BackgroundMusic(const DinoHome_BackgroundMusic& other);

  void SetMute(bool mute);
  bool mute() const { return mute_; }
  // Whether the source plays through the listener's pause (true unless told otherwise).
  void SetIgnoreListenerPause(bool ignore);
  // The music is running (muted or not).
  bool isPlaying() const;
  fw::SourceId source() const { return source_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_BackgroundMusic>& t);

private:
  fw::SourceId source_ = 0;
  bool mute_ = false;
  bool ignoreListenerPause_ = true;
};
