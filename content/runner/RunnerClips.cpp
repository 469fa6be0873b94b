/*
 * Finds or creates one clip holder among the engine's root objects, loads a sound when it is first
 * asked for and remembers its id by name. Start plays the music loop if `playMusic` is set by
 * then; OnDestroy gives the source and the clips back.
 */
#include "content/runner/RunnerClips.h"

#include "content/audio/RunnerSounds.h"
#include "content/audio/SoundLibrary.h"
#include "platform/core/Engine.h"

namespace content::runner {

RunnerClips& RunnerClips::Of(fw::Engine& engine) {
  for (fw::GameObject* root : engine.roots())
    if (auto* clips = root->GetComponent<RunnerClips>(); clips && !root->IsPendingDestroy()) return *clips;
  return engine.CreateObject("RunnerClips").AddComponent<RunnerClips>();
}

fw::ClipId RunnerClips::Clip(std::string_view name) {
  fw::Audio& audio = fw::GlobalAudio();
  // A different global audio makes the remembered ids worthless, so they are dropped and clips
  // load again.
  if (audio_ != &audio) {
    ids_.clear();
    audio_ = &audio;
  }
  if (auto it = ids_.find(name); it != ids_.end()) return it->second;
  const fw::ClipData& data = name == "click" ? GetSound(SoundName::Click) : GetRunnerSound(name);
  const fw::ClipId id = audio.LoadClip(data);
  ids_.emplace(std::string(name), id);
  return id;
}

void RunnerClips::Start() {
  if (!playMusic) return;
  const fw::ClipId clip = Clip("runner-music");
  fw::Audio& audio = fw::GlobalAudio();
  music_ = audio.CreateSource();
  audio.SetClip(music_, clip);
  audio.SetLoop(music_, true);
  audio.SetVolume(music_, musicVolume);
  audio.Play(music_);
}

void RunnerClips::OnDestroy() {
  // If the audio was replaced, `audio_` is not touched, and the old ids are not released in the
  // new one.
  if (audio_ == nullptr || audio_ != &fw::GlobalAudio()) return;
  if (music_ != 0) audio_->DestroySource(music_);
  music_ = 0;
  for (auto& [name, id] : ids_)
    if (id != 0) audio_->UnloadClip(id);
  ids_.clear();
}

} // namespace content::runner
