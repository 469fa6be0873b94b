// The effect camera of the closing sequences: a decaying shake, a gentle circling and its placement at a
// vantage point. Registers with StaticDinoPlay_SpecialEffect_Camera when it starts.
//
// The rig: the camera (this object) sits under a shaking parent, which sits under a placement root. The shake
// moves the parent about its rest local position (taken at Start), the circling moves the camera, the
// placement (SetCameraNewPos) moves the root to a marker's position and rotation.
//
// Each physics step: while the shake's amplitude exceeds 0.01 it decays toward 0 by fixed step × speedShake
// (clamped to 0..1) and the parent sits at rest + cos(80 t) × amplitude; while circling, the camera's local
// position is (sin t × 0.2, cos t × 0.3, its own z), t being the fixed-step clock.
#pragma once

#include "battle/player/StaticDinoPlay_SpecialEffect_Camera.h"
#include "platform/core/Component.h"

#include <glm/vec3.hpp>

class DinoPlay_SpecialEffect_Camera : public fw::Behaviour<DinoPlay_SpecialEffect_Camera>,
                                      public StaticDinoPlay_SpecialEffect_Camera::Target {
public:
  glm::vec3 positionTemp{0.0f}; // rest local position of the shaking parent
  glm::vec3 forcePower{0.0f};   // current amplitude per axis (signed)
  float speedShake = 0.0f;
  bool isCameraCircle = false;

  static constexpr float kCircleX = 0.2f;
  static constexpr float kCircleY = 0.3f;
  static constexpr float kShakeFrequency = 80.0f;
  static constexpr float kShakeRest = 0.01f;

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void Shake(glm::vec3 power, float newSpeed) override;
  void StartMoveCameraCircle() override { isCameraCircle = true; }
  void StoptMoveCameraCircle() override { isCameraCircle = false; }
  void SetCameraNewPos(fw::ObjectRef temp) override;
};
