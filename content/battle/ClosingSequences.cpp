/*
 * Builds the staged end-of-battle scenes ahead of time, leaves them switched off and returns the
 * controller that refers to them. The two character models come first because both scenes list the
 * same pair. Each scene gets its dressing before its component is wired, since the camera position
 * is picked up by child index. The camera rig follows, and the controller comes last, when the
 * scenes, the camera root and the stage exist for it to refer to.
 */
#include "content/battle/ClosingSequences.h"

#include "battle/opponents/DinoPlay_SpecialEffectController.h"
#include "battle/opponents/DinoPlay_SpecialEffect_Camera.h"
#include "battle/opponents/DinoPlay_SpecialEffect_GameOver.h"
#include "battle/opponents/DinoPlay_SpecialEffect_Model.h"
#include "battle/opponents/DinoPlay_SpecialEffect_StageClear.h"
#include "content/battle/OpponentTemplates.h"
#include "content/home/HomeSounds.h"
#include "content/models/DinoModelBuilder.h"
#include "content/models/DinoSpecies.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshBuilder.h"
#include "platform/view/Camera.h"
#include "platform/view/MeshRenderer.h"

#include <memory>

namespace content::battle {

namespace {

constexpr glm::vec3 kCameraStart{0.0f, 2.2f, 6.5f};
constexpr glm::vec3 kCameraVantage{4.2f, 3.4f, 5.4f};
constexpr glm::vec3 kLookAt{0.0f, 1.2f, 0.0f};

// `at` is local to the parent, while LookAt takes a world point, so kLookAt goes through the
// parent's TransformPoint first. The position must be set before LookAt, because the direction is
// worked out from where the marker stands.
fw::GameObject& Marker(fw::Engine& e, fw::GameObject& parent, const char* name, glm::vec3 at, bool lookAtStage) {
  fw::GameObject& o = e.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  if (lookAtStage) o.transform().LookAt(parent.transform().TransformPoint(kLookAt));
  return o;
}

// What every staged scene has before its placeholder (child 3).
void StageDressing(fw::Engine& e, fw::GameObject& scene, glm::vec4 ringColour) {
  // Has to be the first child created: BuildClosingSequences takes child(0) of each scene as its
  // camera position.
  Marker(e, scene, "CameraPos_1", kCameraVantage, true);
  Marker(e, scene, "Light", {0.0f, 4.0f, 0.0f}, false);
  fw::GameObject& ring = e.CreateObject("Ring", &scene);
  ring.transform().SetLocalPosition(glm::vec3(0.0f, 0.03f, 0.0f));
  fw::MeshRenderer& r = ring.AddComponent<fw::MeshRenderer>();
  r.mesh = std::make_shared<const fw::MeshData>(fw::MeshBuilder::Cylinder(2.6f, 0.05f, 24));
  r.material.colour = ringColour;
  r.material.unlit = true;
  r.material.castShadows = false;
  // Fourth child, index 3. Whatever a scene adds afterwards starts at index 4, as the firework
  // markers do.
  e.CreateObject("Placeholder", &scene);
}

} // namespace

DinoPlay_SpecialEffectController& BuildClosingSequences(fw::Engine& e, const OpponentEffectTemplates& effects) {
  home::HomeSounds& sounds = home::HomeSounds::Of(e);

  fw::GameObject& characters = e.CreateObject("StagedCharacters");
  // Switched off before the models go under it, so they are hidden from the moment they are built.
  characters.SetActive(false);
  std::vector<fw::ObjectRef> models;
  for (int index = 0; index < 2; ++index) {
    const DinoSpeciesDef& species = PlayerCharacterSpecies(index);
    fw::GameObject& model = BuildDinosaurModel(e, species.name, &characters, false);
    // A model without a rig object is still listed below, only without the staging component and
    // the offset, so list positions keep matching the character index.
    if (fw::GameObject* rig = model.Find(kRigObject)) {
      rig->AddComponent<DinoPlay_SpecialEffect_Model>();
      // The flying character's rig stands higher inside its model; on the ground it stands where the battle puts it.
      if (species.fliesWhenRunning) rig->transform().SetLocalPosition(glm::vec3(-0.04f, -0.54f, -0.28f));
    }
    models.push_back(model);
  }

  fw::GameObject& stage = e.CreateObject("SpecialEffectStage");
  fw::GameObject& over = e.CreateObject("SpecialEffect_GameOver", &stage);
  StageDressing(e, over, {0.55f, 0.1f, 0.1f, 0.6f});
  auto& gameOver = over.AddComponent<DinoPlay_SpecialEffect_GameOver>();
  // Both scenes refer to these same two models, not to copies of their own, so a change one scene
  // makes to a model is still there for the other.
  gameOver.allCharacter = models;
  gameOver.allCameraPos = {over.child(0)};
  over.SetActive(false);

  fw::GameObject& clear = e.CreateObject("SpecialEffect_StageClear", &stage);
  StageDressing(e, clear, {1.0f, 0.82f, 0.25f, 0.6f});
  auto& stageClear = clear.AddComponent<DinoPlay_SpecialEffect_StageClear>();
  stageClear.allCharacter = models;
  stageClear.allCameraPos = {clear.child(0)};
  const glm::vec3 fireworks[] = {{-5.0f, 6.5f, -4.0f}, {5.0f, 7.0f, -3.0f}, {-3.0f, 8.0f, -7.0f}, {3.5f, 7.5f, -6.5f}};
  // Marker names count from 1 while the array counts from 0: i = 0 gives "FireworkPos_1" at (-5,
  // 6.5, -4).
  for (int i = 0; i < 4; ++i)
    stageClear.allEffectPos.push_back(Marker(e, clear, ("FireworkPos_" + std::to_string(i + 1)).c_str(),
                                             fireworks[i], false));
  stageClear.stageClearEffect = effects.firework;
  stageClear.firework_sound = sounds.Clip("firework");
  clear.SetActive(false);

  fw::GameObject& root = e.CreateObject("EffectCameraRoot", &stage);
  root.transform().SetLocalPosition(kCameraStart);
  // kLookAt is used here without TransformPoint. That holds because the stage has just been
  // created and not yet moved, so its local and world coordinates agree; moving the stage earlier
  // in this function would turn the camera the wrong way.
  root.transform().LookAt(kLookAt);
  fw::GameObject& shake = e.CreateObject("EffectCameraShake", &root);
  fw::GameObject& cameraObject = e.CreateObject("EffectCamera", &shake);
  fw::Camera& camera = cameraObject.AddComponent<fw::Camera>();
  camera.fieldOfView = 50.0f;
  camera.order = 5;
  cameraObject.AddComponent<DinoPlay_SpecialEffect_Camera>();
  root.SetActive(false);

  // Kept on an object outside the stage, so moving or hiding the stage leaves the controller
  // alone.
  fw::GameObject& object = e.CreateObject("SpecialEffectController");
  DinoPlay_SpecialEffectController& controller = object.AddComponent<DinoPlay_SpecialEffectController>();
  controller.specialEffect_GameOver = over;
  controller.specialEffect_StageClear = clear;
  controller.gameOverSound = sounds.Clip("game-over");
  controller.stageClearSound = sounds.Clip("stage-clear");
  controller.effectCamera = root;
  controller.stageRoot = stage;
  return controller;
}

} // namespace content::battle
