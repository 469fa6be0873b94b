// The pet game's background music, one object "BGSound" in each pet scene. The first to start becomes
// "BGSoundPlay", survives scene loads and plays; a later scene's own "BGSound" removes itself, so the music
// runs on across the two scenes without starting again. After each scene load the music checks the new
// scene's name against its list of music scenes (StaticWord::mainMenu when `staticWord` is "MainMenu", else
// `dontDestroyInScene`): a match keeps it playing (unmuted), anything else ends it.
//
// Named operations: "SetMute" (number).
#pragma once
#include "platform/audio/Audio.h"
#include "platform/audio/ClipData.h"
#include "platform/core/Component.h"
#include <string>
#include <vector>

class BGSoundController : public fw::Behaviour<BGSoundController> {
public:
  std::string staticWord;
  std::vector<std::string> dontDestroyInScene;
  const fw::ClipData* music = nullptr;  // the loop (kept by the sound library for the whole run)
  float volume = 0.6f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void SetMute(bool mute);
  bool isPlaying() const;
  bool isMuted() const { return muted_; }
  // Times the music was started (stays 1 while it carries across scenes).
  int starts() const { return starts_; }
  static void DeclareMessages(fw::MessageTableBuilder<BGSoundController>& t) {
    t.Add("SetMute", &BGSoundController::SetMute);
  }

private:
  void OnSceneLoaded();
  void MarkScene();
  fw::ClipId clip_ = 0;
  fw::SourceId source_ = 0;
  fw::Audio* audio_ = nullptr;
  fw::ObjectRef sceneMarker_;  // a hidden object of the current scene: gone once the scene was replaced
  bool playing_ = false;
  bool muted_ = false;
  int starts_ = 0;
};
