// The closing sequences of a battle: a game over or a stage clear. Registers with
// StaticDinoPlay_SpecialEffectController when it starts; the player's status calls it at the end steps.
//
// A sequence: the battle camera's camera component off and the battle screen hidden; the music source plays
// the jingle once at full volume; the staged scene shown (it stages the character, places and circles the
// effect camera, and fires fireworks on a clear); the save hook; after 7 s "DelayLoadSceneFail" (one more
// defeat in StaticStatus_Game::dieCount, then Home) or "DelayLoadSceneStageClear" (Home). LoadScene fades to
// black, waits 0.8 s of game time and loads "Fenwold_Home".
//
// One closing sequence per battle: a second request (a game over after a stage clear began, or twice) is
// ignored, so a defeat is never counted twice and the Home scene is loaded once.
//
// Scene wiring: camera_Main (the battle camera's object), camera_UI, canvas_UI, miniMap_UI (hidden by DisableUI;
// without canvas_UI every screen-space canvas is hidden), effectCamera (the effect camera's rig root, shown
// with the sequence), stageRoot (moved to where the player stands when the sequence starts, so the staged
// character appears there), BGSound (the music, which plays the jingle; without any music in the scene the jingle plays on a
// source of its own).
//
// Named operations: "PlaySpecialEffect_GameOver", "PlaySpecialEffect_StageClear", "DisableUI",
// "DelayLoadSceneFail", "DelayLoadSceneStageClear"; routine "LoadScene" (scene name).
#pragma once

#include "battle/player/DinoPlay_BackgroundMusic.h"
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <functional>
#include <string>

class DinoPlay_SpecialEffectController : public fw::Behaviour<DinoPlay_SpecialEffectController> {
public:
  fw::ObjectRef camera_Main, camera_UI, canvas_UI, miniMap_UI;
  fw::Ref<DinoPlay_BackgroundMusic> BGSound; // absent: the scene's music found when a sequence starts
  // For a scene whose music is another component: plays the jingle on it (clip, once, full volume) and
  // returns true; asked when BGSound is absent.
  std::function<bool(fw::ClipId)> playOnMusic;
  fw::ObjectRef specialEffect_GameOver, specialEffect_StageClear;
  fw::ClipId gameOverSound = 0, stageClearSound = 0;
  fw::ObjectRef effectCamera;
  fw::ObjectRef stageRoot;

  static constexpr float kReturnDelay = 7.0f;
  static constexpr const char* kHomeScene = "Fenwold_Home";

  void Start() override;
  void OnDestroy() override;

  void DisableUI();
  void PlaySpecialEffect_GameOver();
  void PlaySpecialEffect_StageClear();
  void DelayLoadSceneFail();
  void DelayLoadSceneStageClear();
  fw::Routine LoadScene(std::string sceneName);

  // "", "GameOver" or "StageClear": which sequence runs.
  const std::string& sequence() const { return sequence_; }

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_SpecialEffectController>& t);

private:
  bool BeginSequence(const char* which, const fw::ObjectRef& staged, fw::ClipId jingle);

  std::string sequence_;
  fw::SourceId ownSource_ = 0;
};
