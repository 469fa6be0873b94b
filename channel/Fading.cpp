#include "channel/Fading.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/view/FullScreenOverlay.h"

#include <algorithm>

void Fading::DeclareMessages(fw::MessageTableBuilder<Fading>& t) {
  t.Add("BeginFade", &Fading::BeginFade);
  t.Add("BeginFadeInScene", &Fading::BeginFadeInScene);
  t.Add("FadeInScene", &Fading::FadeInScene);
  t.Add("LoadScene", &Fading::LoadScene);
}

Fading& Fading::Ensure(fw::Engine& engine) {
  for (fw::GameObject* root : engine.roots())
    if (Fading* existing = root->GetComponent<Fading>(); existing && !root->IsPendingDestroy()) return *existing;
  fw::GameObject& object = engine.CreateObject("Fading");
  object.DontDestroyOnLoad();
  fw::FullScreenOverlay& o = object.AddComponent<fw::FullScreenOverlay>();
  Fading& fading = object.AddComponent<Fading>();
  fading.overlay = o;
  fading.SyncOverlay();
  return fading;
}

void Fading::Awake() { SyncOverlay(); }

bool Fading::SceneWasReplaced() {
  if (sceneMarker_.get()) return false;
  // Components hear of no scene load, and a fader that survives loads must clear in the next scene; an
  // object of the current scene that only this fader knows goes exactly when the scene is replaced.
  fw::GameObject& marker = gameObject().engine().CreateObject("Fading_SceneMarker");
  marker.SetActive(false);
  sceneMarker_ = marker;
  const bool replaced = markedScene_;
  markedScene_ = true;
  return replaced;
}

float Fading::BeginFade(int direction) {
  isActive = true;
  fadeDir = direction;
  return kSceneChangeDelay;
}

void Fading::BeginFadeInScene() {
  isActive = true;
  StartRoutine(FadeInScene());
}

fw::Routine Fading::FadeInScene() {
  fadeSpeed = 2.2f;
  fadeDir = 1;
  co_await fw::WaitForSeconds{0.25f};
  fadeSpeed = 2.2f;
  fadeDir = -1;
}

fw::Routine Fading::LoadScene(std::string sceneName) {
  BeginFade(1);
  co_await fw::WaitForSeconds{kSceneChangeDelay};
  fw::Scenes::Load(sceneName);
}

void Fading::OnSceneLoaded() {
  isActive = true;
  fadeDir = -1;
}

void Fading::Advance(float dt) {
  if (isActive) alpha = std::clamp(alpha + static_cast<float>(fadeDir) * fadeSpeed * dt, 0.0f, 1.0f);
  if (alpha == 0.0f) isActive = false;
  SyncOverlay();
}

void Fading::LateUpdate() {
  if (SceneWasReplaced()) OnSceneLoaded();
  // While game time runs a pass counts as one physics step; when it is stopped, the real frame time.
  const float dt = fw::Time::timeScale() > 0.0f ? fw::Time::fixedDeltaTime() : fw::Time::unscaledDeltaTime();
  Advance(dt);
}

void Fading::SyncOverlay() {
  fw::FullScreenOverlay* o = overlay.get();
  if (!o) return;
  // A texture is drawn in its own colours (the interface colour is white); without one, plain black.
  const float shade = fadeOutTexture.empty() ? 0.0f : 1.0f;
  o->sprite = fadeOutTexture;
  o->colour = {shade, shade, shade, alpha};
  o->aboveInterface = true;
  o->order = -drawDepth;
}
