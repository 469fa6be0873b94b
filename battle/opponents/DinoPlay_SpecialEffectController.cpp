/*
 * Runs a battle's ending from the first request to the scene change. Each PlaySpecialEffect
 * operation goes through BeginSequence, and only when that returns true does it schedule the
 * delayed operation that starts the LoadScene routine. sequence_ is the guard they share: it is
 * set once and not cleared in this code, so one component serves one ending. The later steps are
 * reached by name through Invoke and StartRoutine, so those strings must match the ones registered
 * in DeclareMessages.
 */
#include "battle/opponents/DinoPlay_SpecialEffectController.h"

#include "battle/player/StaticDinoPlay_CameraEffect.h"
#include "battle/player/StaticDinoPlay_SpecialEffectController.h"
#include "battle/player/StaticStatus_DinoPlayObject.h"
#include "channel/Fading.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/view/Camera.h"
#include "state/StaticStatus_Game.h"
#include "state/Utility_SaveLoadGame.h"

#include <cmath>

void DinoPlay_SpecialEffectController::DeclareMessages(fw::MessageTableBuilder<DinoPlay_SpecialEffectController>& t) {
  t.Add("PlaySpecialEffect_GameOver", &DinoPlay_SpecialEffectController::PlaySpecialEffect_GameOver);
  t.Add("PlaySpecialEffect_StageClear", &DinoPlay_SpecialEffectController::PlaySpecialEffect_StageClear);
  t.Add("DisableUI", &DinoPlay_SpecialEffectController::DisableUI);
  t.Add("DelayLoadSceneFail", &DinoPlay_SpecialEffectController::DelayLoadSceneFail);
  t.Add("DelayLoadSceneStageClear", &DinoPlay_SpecialEffectController::DelayLoadSceneStageClear);
  t.Add("LoadScene", &DinoPlay_SpecialEffectController::LoadScene);
}

void DinoPlay_SpecialEffectController::Start() {
  StaticDinoPlay_SpecialEffectController::specialEffectController = this;
}

void DinoPlay_SpecialEffectController::OnDestroy() {
  // A zero id means no source was made, which is the case when the jingle went through BGSound or
  // playOnMusic, or no sequence ran.
  if (ownSource_) fw::GlobalAudio().DestroySource(ownSource_);
  ownSource_ = 0;
}

void DinoPlay_SpecialEffectController::DisableUI() {
  for (const fw::ObjectRef* part : {&camera_UI, &canvas_UI, &miniMap_UI})
    if (fw::GameObject* o = part->get()) o->SetActive(false);
  // With canvas_UI wired, other canvases are left as they are. The sweep below takes only root
  // objects, since switching off a root hides its children too.
  if (canvas_UI) return;
  // Without a named battle screen, every screen-space canvas goes: nothing of the fight stays on screen.
  for (fw::Canvas* canvas : gameObject().engine().FindObjectsOfType<fw::Canvas>())
    if (canvas->mode == fw::CanvasMode::ScreenSpace && !canvas->gameObject().parent())
      canvas->gameObject().SetActive(false);
}

bool DinoPlay_SpecialEffectController::BeginSequence(const char* which, const fw::ObjectRef& staged,
                                                     fw::ClipId jingle) {
  // Tested before anything is touched, so a refused request changes neither camera, sound nor save
  // data. With "StageClear" running, a "GameOver" request gets false and its caller schedules
  // nothing.
  if (!sequence_.empty()) return false;
  sequence_ = which;

  if (fw::GameObject* camera = camera_Main.get()) {
    // Only the camera components are disabled; the object stays active, so its other components
    // keep running.
    for (fw::Camera* c : camera->GetComponents<fw::Camera>()) c->SetEnabled(false);
  } else {
    StaticDinoPlay_CameraEffect::DisableCameraComponent();
  }
  DisableUI();

  if (!BGSound) BGSound = gameObject().engine().FindObjectOfType<DinoPlay_BackgroundMusic>();
  if (DinoPlay_BackgroundMusic* music = BGSound.get()) {
    // The jingle has three possible outlets, tried in order: BGSound, then playOnMusic, then a
    // private source. The callback is tested before the call because calling an empty
    // std::function throws, and a false result from it also leads to the private source.
    music->PlayClip(jingle, 1.0f, false);
  } else if (!(playOnMusic && playOnMusic(jingle))) {
    fw::Audio& audio = fw::GlobalAudio();
    if (!ownSource_) ownSource_ = audio.CreateSource();
    audio.SetClip(ownSource_, jingle);
    audio.SetVolume(ownSource_, 1.0f);
    audio.SetLoop(ownSource_, false);
    audio.Play(ownSource_);
  }

  // The staged character appears where the player's dinosaur stood, facing the same way.
  if (fw::GameObject* stage = stageRoot.get())
    if (const fw::GameObject* p = StaticStatus_DinoPlayObject::player.get()) {
      const glm::vec3 forward = p->transform().forward();
      // Only the heading is kept, so a tilted player still gives an upright stage. The angle is
      // measured from +z about the vertical axis: forward (1, 0, 0) gives atan2(1, 0), a quarter
      // turn.
      const float yaw = std::atan2(forward.x, forward.z);
      stage->transform().SetPosition(p->transform().position());
      stage->transform().SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
    }
  // Camera and scene are switched on after the stage has moved, so whatever runs on activation
  // already finds the final position.
  if (fw::GameObject* camera = effectCamera.get()) camera->SetActive(true);
  if (fw::GameObject* scene = staged.get()) scene->SetActive(true);
  Utility_SaveLoadGame::SaveData();
  return true;
}

void DinoPlay_SpecialEffectController::PlaySpecialEffect_GameOver() {
  if (BeginSequence("GameOver", specialEffect_GameOver, gameOverSound)) Invoke("DelayLoadSceneFail", kReturnDelay);
}

void DinoPlay_SpecialEffectController::PlaySpecialEffect_StageClear() {
  if (BeginSequence("StageClear", specialEffect_StageClear, stageClearSound))
    Invoke("DelayLoadSceneStageClear", kReturnDelay);
}

void DinoPlay_SpecialEffectController::DelayLoadSceneFail() {
  StaticStatus_Game::dieCount += 1;
  StartRoutine("LoadScene", std::string(kHomeScene));
}

void DinoPlay_SpecialEffectController::DelayLoadSceneStageClear() { StartRoutine("LoadScene", std::string(kHomeScene)); }

// The name is taken by value because the routine outlives the call that starts it; the copy stays
// valid across the wait.
fw::Routine DinoPlay_SpecialEffectController::LoadScene(std::string sceneName) {
  Fading::Ensure(gameObject().engine()).BeginFade(1);
  // The fade is started first and given this time to cover the screen, so the scene change happens
  // behind it.
  co_await fw::WaitForSeconds(Fading::kSceneChangeDelay);
  gameObject().engine().LoadScene(sceneName);
}
