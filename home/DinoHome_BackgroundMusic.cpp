/*
 * Makes one looping source in Awake, starts it in Start and gives it back in OnDestroy. The two
 * setters store their flag and pass it on to that source, so they act on real audio only between
 * Awake and OnDestroy.
 */
#include "home/DinoHome_BackgroundMusic.h"

#include "home/DinoHome_Sound.h"
#include "state/StaticStatus_Game.h"

void DinoHome_BackgroundMusic::DeclareMessages(fw::MessageTableBuilder<DinoHome_BackgroundMusic>& t) {
  t.Add("SetMute", &DinoHome_BackgroundMusic::SetMute);
  t.Add("SetIgnoreListenerPause", &DinoHome_BackgroundMusic::SetIgnoreListenerPause);
}

// source_ is left out and keeps its initialiser 0, so the copy makes its own source in Awake and
// never destroys the original's.
DinoHome_BackgroundMusic::DinoHome_BackgroundMusic(const DinoHome_BackgroundMusic& other)
    : Behaviour(other), clip(other.clip), volume(other.volume), mute_(other.mute_),
      ignoreListenerPause_(other.ignoreListenerPause_) {}

void DinoHome_BackgroundMusic::Awake() {
  fw::Audio& audio = fw::GlobalAudio();
  source_ = audio.CreateSource();
  audio.SetClip(source_, clip);
  audio.SetLoop(source_, true);
  audio.SetVolume(source_, volume);
  audio.SetIgnoreListenerPause(source_, ignoreListenerPause_);
  // The listener is shared by every scene; a pause left by another screen must not outlive its reason.
  DinoHome_Sound::ApplyEffectsMute();
  // Replaces a mute_ taken over from a copied object with the stored setting.
  SetMute(StaticStatus_Game::isMuteBG);
}

void DinoHome_BackgroundMusic::Start() { fw::GlobalAudio().Play(source_); }

void DinoHome_BackgroundMusic::OnDestroy() {
  fw::GlobalAudio().DestroySource(source_);
  source_ = 0;
}

void DinoHome_BackgroundMusic::SetMute(bool mute) {
  mute_ = mute;
  fw::GlobalAudio().SetMute(source_, mute);
}

void DinoHome_BackgroundMusic::SetIgnoreListenerPause(bool ignore) {
  ignoreListenerPause_ = ignore;
  fw::GlobalAudio().SetIgnoreListenerPause(source_, ignore);
}

bool DinoHome_BackgroundMusic::isPlaying() const { return fw::GlobalAudio().IsPlaying(source_); }
