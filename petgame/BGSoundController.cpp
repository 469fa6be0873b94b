/*
 * Keeps one looping music source alive across scene loads. Start claims the name "BGSoundPlay" and
 * leaves a marker object in the scene; Update notices when the marker is gone, and OnSceneLoaded
 * then either carries on with a new marker or ends the object.
 */
#include "petgame/BGSoundController.h"

#include "platform/core/Engine.h"
#include "state/StaticWord.h"

#include <algorithm>

void BGSoundController::Start() {
  fw::Engine& engine = fw::Engine::Current();
  // A second controller leaves before audio_ and playing_ are set, so its Update and OnDestroy do
  // nothing.
  if (fw::GameObject* other = engine.Find("BGSoundPlay"); other && other != &gameObject()) {
    engine.Destroy(gameObject());
    return;
  }
  gameObject().name = "BGSoundPlay";
  gameObject().DontDestroyOnLoad();
  audio_ = &fw::GlobalAudio();
  if (music) clip_ = audio_->LoadClip(*music);
  source_ = audio_->CreateSource();
  audio_->SetClip(source_, clip_);
  audio_->SetLoop(source_, true);
  audio_->SetVolume(source_, volume);
  audio_->SetIgnoreListenerPause(source_, true);
  audio_->Play(source_);
  playing_ = true;
  ++starts_;
  MarkScene();
}

// The marker is not kept across loads as this object is, so an empty sceneMarker_ means the scene
// was replaced.
void BGSoundController::MarkScene() {
  fw::GameObject& marker = fw::Engine::Current().CreateObject("BGSoundSceneMarker");
  marker.SetActive(false);
  sceneMarker_ = marker;
}

void BGSoundController::Update() {
  if (!playing_ || sceneMarker_) return;
  OnSceneLoaded();
}

void BGSoundController::OnSceneLoaded() {
  fw::Engine& engine = fw::Engine::Current();
  std::vector<std::string> scenes = dontDestroyInScene;
  if (staticWord == "MainMenu") scenes.assign(StaticWord::mainMenu.begin(), StaticWord::mainMenu.end());
  const std::string& now = engine.sceneName();
  // An entry matches anywhere in the scene name: "Home" would match "Mutaria_Home".
  const bool keep = std::any_of(scenes.begin(), scenes.end(),
                                [&](const std::string& s) { return now.find(s) != std::string::npos; });
  if (keep) {
    if (fw::GameObject* own = engine.Find("BGSound"); own && own != &gameObject()) engine.Destroy(*own);
    SetMute(false);
    MarkScene();
  } else {
    // Renamed first, so that a new scene's controller does not find this one as "BGSoundPlay" and
    // remove itself.
    gameObject().name = "BGSoundDestroy";
    engine.Destroy(gameObject());
  }
}

void BGSoundController::SetMute(bool mute) {
  muted_ = mute;
  if (audio_ && source_) audio_->SetMute(source_, mute);
}

bool BGSoundController::isPlaying() const { return playing_ && audio_ && audio_->IsPlaying(source_); }

void BGSoundController::OnDestroy() {
  // The source and clip ids belong to the audio that issued them, so they are released only if it
  // is still the global one.
  if (!audio_ || audio_ != &fw::GlobalAudio()) return;
  if (source_) audio_->DestroySource(source_);
  if (clip_) audio_->UnloadClip(clip_);
}
