#include "content/home/HomeSounds.h"

#include "content/audio/SoundClips.h"
#include "platform/core/Engine.h"

namespace content::home {

HomeSounds& HomeSounds::Of(fw::Engine& engine) {
  for (fw::GameObject* root : engine.roots())
    if (auto* sounds = root->GetComponent<HomeSounds>(); sounds && !root->IsPendingDestroy()) return *sounds;
  return engine.CreateObject("HomeSounds").AddComponent<HomeSounds>();
}

fw::ClipId HomeSounds::Clip(SoundName name) {
  const int i = static_cast<int>(name);
  if (i < 0 || i >= kSoundNameCount) return 0;
  fw::Audio& audio = fw::GlobalAudio();
  // Ids loaded into another audio name nothing here (or something else): start afresh in this one.
  if (audio_ != &audio) {
    ids_.fill(0);
    audio_ = &audio;
  }
  if (ids_[size_t(i)] == 0) ids_[size_t(i)] = LoadSoundClip(audio, name);
  return ids_[size_t(i)];
}

fw::ClipId HomeSounds::Clip(std::string_view name) {
  const std::optional<SoundName> sound = ParseSoundName(name);
  return sound ? Clip(*sound) : 0;
}

void HomeSounds::OnDestroy() {
  // Only while the audio the ids belong to is still the installed one; otherwise they are not ours to drop.
  if (audio_ == nullptr || audio_ != &fw::GlobalAudio()) return;
  for (fw::ClipId& id : ids_) {
    if (id != 0) audio_->UnloadClip(id);
    id = 0;
  }
}

} // namespace content::home
