// The full-screen fade to and from black around every scene change.
//
// One fader serves the whole run: Fading::Ensure creates it on an object that survives scene loads, so a fade
// to black carries across the change and the next scene clears from black. `alpha` is state that advances
// once per frame, after the late hooks, also headless; the FullScreenOverlay on the same object only shows it
// in a window.
//
// Each frame while `isActive`: alpha += fadeDir × fadeSpeed × dt, clamped to 0..1, where dt is the physics
// step (0.02 s) while game time runs and the real frame time while it is stopped (a fade under a pause
// still moves). At alpha 0 the fader goes inactive until the next BeginFade. A fade to black stays black
// until the scene is replaced; when a scene has loaded, the fader clears again (fadeDir -1).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <string>

namespace fw {
class Engine;
class FullScreenOverlay;
} // namespace fw

class Fading : public fw::Behaviour<Fading> {
public:
  std::string fadeOutTexture;  // sprite drawn over the screen; empty: plain black
  float fadeSpeed = 2.0f;      // opacity per second
  int drawDepth = -1000;       // lower is in front
  float alpha = 1.0f;          // 0..1
  int fadeDir = -1;            // +1 darkens, -1 clears
  bool isActive = true;
  fw::Ref<fw::FullScreenOverlay> overlay; // drawn through; absent: the fade is state only

  // The seconds callers wait before changing scene.
  static constexpr float kSceneChangeDelay = 0.8f;

  // The run's fader: the surviving one if there is one, else a new object "Fading" that survives loads.
  static Fading& Ensure(fw::Engine& engine);

  // Starts darkening (+1) or clearing (-1); returns kSceneChangeDelay.
  float BeginFade(int direction);
  // A short dip to black and back.
  void BeginFadeInScene();
  fw::Routine FadeInScene();
  // Fades to black, waits kSceneChangeDelay game seconds, then loads `sceneName`.
  fw::Routine LoadScene(std::string sceneName);
  // A scene has finished loading: clear from where the fade stands. The fader notices a load by itself (in
  // the first frame of the new scene), so scenes need not call it.
  void OnSceneLoaded();
  // One pass of the fade over `dt` seconds (LateUpdate runs it with the dt described above).
  void Advance(float dt);

  void Awake() override;
  void LateUpdate() override;

  static void DeclareMessages(fw::MessageTableBuilder<Fading>& t);

private:
  void SyncOverlay();
  // True once per scene change: a hidden marker object lives in the current scene and goes with it.
  bool SceneWasReplaced();
  fw::ObjectRef sceneMarker_;
  bool markedScene_ = false;
};
