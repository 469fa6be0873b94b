// The battle camera's reactions to the fight: a decaying oscillation (shake) on growls, kills and the
// player's death, and a slow circling while the player's HP is low.
//
// Sits on the camera. The camera's parent is the shake rig, which the shake moves about its rest position
// (taken when the camera starts); the circling moves the camera itself, on a radius of 0.4 in its parent's
// x and y, keeping its local z. Both run in physics steps, so a paused game holds the camera still.
// Registers with StaticDinoPlay_CameraEffect when it starts; the facade's presets call Shake.
//
// Named operations: "StartMoveCameraCircle", "StoptMoveCameraCircle", "EnableCameraComponent",
// "DisableCameraComponent".
#pragma once

#include "battle/player/StaticDinoPlay_CameraEffect.h"
#include "platform/core/Component.h"

#include <glm/vec3.hpp>

class DinoPlay_CameraEffect : public fw::Behaviour<DinoPlay_CameraEffect>,
                              public StaticDinoPlay_CameraEffect::Target {
public:
  glm::vec3 positionTemp{0.0f}; // rest local position of the shake rig
  glm::vec3 forcePower{0.0f};   // current amplitude per axis (signed)
  float speedShake = 0.0f;      // decay speed of the current shake
  bool isCameraCircle = false;

  static constexpr float kIdleAmplitude = 0.01f; // at or below this length the shake has stopped
  static constexpr float kShakeFrequency = 80.0f; // radians per second of the fixed clock
  static constexpr float kCircleRadius = 0.4f;

  void Start() override;
  void FixedUpdate() override;

  // forcePower := -power, speedShake := newSpeed: a new shake replaces the running one.
  void Shake(glm::vec3 power, float newSpeed) override;
  void StartMoveCameraCircle() override { isCameraCircle = true; }
  // Leaves the camera where the circling put it.
  void StoptMoveCameraCircle() override { isCameraCircle = false; }
  void EnableCameraComponent() override;
  void DisableCameraComponent() override;

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_CameraEffect>& t);
};
