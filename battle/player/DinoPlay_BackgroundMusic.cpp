/*
 * Plays the battle music through one audio source that Awake creates and OnDestroy frees; the
 * calls between act on source_, so they belong after Awake. The fields repeat what the source was
 * told, which lets a copy of the component set up its own source alike.
 */
#include "battle/player/DinoPlay_BackgroundMusic.h"

#include "state/StaticStatus_Game.h"

void DinoPlay_BackgroundMusic::DeclareMessages(fw::MessageTableBuilder<DinoPlay_BackgroundMusic>& t) {
  t.Add("SetMute", &DinoPlay_BackgroundMusic::SetMute);
  t.Add("SetIgnoreListenerPause", &DinoPlay_BackgroundMusic::SetIgnoreListenerPause);
}

// source_ is left out on purpose and stays 0 until the copy's own Awake. Copying the id would let
// two components free the same source.
DinoPlay_BackgroundMusic::DinoPlay_BackgroundMusic(const DinoPlay_BackgroundMusic& other)
    : Behaviour(other), clip(other.clip), volume(other.volume), loop(other.loop), mute_(other.mute_),
      ignoreListenerPause_(other.ignoreListenerPause_) {}

void DinoPlay_BackgroundMusic::Awake() {
  fw::Audio& audio = fw::GlobalAudio();
  source_ = audio.CreateSource();
  audio.SetClip(source_, clip);
  audio.SetLoop(source_, loop);
  audio.SetVolume(source_, volume);
  audio.SetIgnoreListenerPause(source_, ignoreListenerPause_);
  // The game's switch replaces any mute_ carried over by a copy.
  SetMute(StaticStatus_Game::isMuteBG);
}

void DinoPlay_BackgroundMusic::Start() { fw::GlobalAudio().Play(source_); }

void DinoPlay_BackgroundMusic::OnDestroy() {
  fw::GlobalAudio().DestroySource(source_);
  source_ = 0;
}

void DinoPlay_BackgroundMusic::SetMute(bool mute) {
  mute_ = mute;
  fw::GlobalAudio().SetMute(source_, mute);
}

void DinoPlay_BackgroundMusic::SetIgnoreListenerPause(bool ignore) {
  ignoreListenerPause_ = ignore;
  fw::GlobalAudio().SetIgnoreListenerPause(source_, ignore);
}

void DinoPlay_BackgroundMusic::PlayClip(fw::ClipId newClip, float newVolume, bool newLoop) {
  // The fields follow the new clip, so a component copied later starts with it as well.
  clip = newClip;
  volume = newVolume;
  loop = newLoop;
  fw::Audio& audio = fw::GlobalAudio();
  audio.SetClip(source_, clip);
  audio.SetVolume(source_, volume);
  audio.SetLoop(source_, loop);
  audio.Play(source_);
}

bool DinoPlay_BackgroundMusic::isPlaying() const { return fw::GlobalAudio().IsPlaying(source_); }
