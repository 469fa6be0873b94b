// The player's dinosaur on a test ground: the root as the battle scene makes it (controller, capsule, kinematic
// body, the look-at trigger two levels down, the placeholder child 1), the real character models with their
// animators, a joystick driven by the scripted stick, and a hit-volume controller for the growl.
#pragma once

#include "BattleFixture.h"

#include "battle/player/DinoPlay_CharacterController.h"
#include "battle/player/DinoPlay_CharacterFootStep.h"
#include "battle/player/DinoPlay_CharacterLookAtController.h"
#include "content/models/DinoModelBuilder.h"
#include "content/models/DinoSpecies.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Joystick.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace battle_test {

// A square of ground on the terrain layer, tilted by `slopeDegrees` about the world X axis (the ground rises
// toward +Z for a positive slope).
inline fw::GameObject& TestGround(fw::Engine& e, float slopeDegrees = 0.0f, float half = 200.0f) {
  fw::GameObject& ground = e.CreateObject("Ground");
  ground.layer = 9;
  ground.transform().SetLocalRotation(glm::angleAxis(glm::radians(-slopeDegrees), glm::vec3(1, 0, 0)));
  ground.AddComponent<fw::MeshCollider>().SetMesh(
      {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}}, {0, 1, 2, 0, 2, 3});
  return ground;
}

class PlayerTest : public BattleTest {
protected:
  PlayerTest() { engine.AddSystem(&animation); }
  ~PlayerTest() override {
    engine.Shutdown();
    engine.RemoveSystem(&animation);
    fw::Input::SetScriptStick(glm::vec2(0.0f));
  }

  // The player at `at` facing +Z, for character `character`; the first frame has run.
  DinoPlay_CharacterController& StartPlayer(int character = 0, glm::vec3 at = glm::vec3(0.0f)) {
    PrepareProgress(1, character);
    fw::GameObject& prefabs = engine.CreateObject("Prefabs");
    prefabs.SetActive(false);
    fw::GameObject& root = engine.CreateObject("Player");
    root.tag = "Player";
    root.transform().SetPosition(at);
    player = &root;
    controller = &root.AddComponent<DinoPlay_CharacterController>();
    controller->characterControllerEffect = root.AddComponent<DinoPlay_CharacterController_Effect>();
    const content::DinoBodyVolume v =
        content::DinoBodyCapsule(content::PlayerCharacterSpecies(character), false);
    auto& capsule = root.AddComponent<fw::CapsuleCollider>();
    capsule.center = v.center;
    capsule.radius = v.radius;
    capsule.height = v.height;
    capsule.direction = v.direction;
    auto& body = root.AddComponent<fw::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    attack = &root.AddComponent<DinoPlay_CharacterAttackController>();
    attack->growlBullet = DinoPlay_CharacterAttackController::CreateHitVolumeTemplate(
        engine, {.name = "GrowlBullet", .tag = "GrowlBullet", .size = glm::vec3(20.0f)});

    fw::GameObject& range = engine.CreateObject("LookAtRange", &root);
    fw::GameObject& trigger = engine.CreateObject("LookAtTrigger", &range);
    lookAt = &trigger.AddComponent<DinoPlay_CharacterLookAtController>();
    lookAt->lookObj = engine.CreateObject("LookObj");
    engine.CreateObject("PlaceholderModel", &root);
    controller->characterLookAtController = *lookAt;

    for (int i = 0; i < 2; ++i) {
      fw::GameObject& model = content::BuildDinosaurModel(
          engine, content::PlayerCharacterSpecies(i).name, &prefabs, false);
      model.child(0)->AddComponent<DinoPlay_CharacterFootStep>();
      controller->allCharacter.push_back(model);
    }
    joystick = &engine.CreateObject("Joystick").AddComponent<fw::Joystick>();
    controller->myJoystick = *joystick;
    camera = &engine.CreateObject("Main Camera").AddComponent<CameraProbe>();
    Step();
    return *controller;
  }

  glm::vec3 Position() const { return player->transform().position(); }
  // Heading in degrees to the right of world +Z, seen from above.
  float HeadingRight() const {
    const glm::vec3 f = player->transform().forward();
    return glm::degrees(std::atan2(-f.x, f.z));
  }

  fw::PhysicsWorld physics{engine};
  fw::AnimationSystem animation{engine};
  fw::GameObject* player = nullptr;
  DinoPlay_CharacterController* controller = nullptr;
  DinoPlay_CharacterAttackController* attack = nullptr;
  DinoPlay_CharacterLookAtController* lookAt = nullptr;
  fw::Joystick* joystick = nullptr;
  CameraProbe* camera = nullptr;
};

} // namespace battle_test
