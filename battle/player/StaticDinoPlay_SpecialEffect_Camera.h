// The battle's access point to the effect camera of the closing sequences (DinoPlay_SpecialEffect_Camera):
// its placement, its circling and three fixed shakes.
//
// The battle scene always holds the effect camera, so the operations forward at once; a call while no
// camera is registered is dropped. The camera implements Target and registers itself when it starts
// (`StaticDinoPlay_SpecialEffect_Camera::CameraEffect = this;`).
#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

class StaticDinoPlay_SpecialEffect_Camera {
public:
  // What the effect camera offers through this access point.
  class Target {
  public:
    virtual void Shake(glm::vec3 power, float newSpeed) = 0;
    virtual void StartMoveCameraCircle() = 0;
    virtual void StoptMoveCameraCircle() = 0;
    // Moves the camera's placement root to the position and rotation of `temp` (absent: nothing happens).
    virtual void SetCameraNewPos(fw::ObjectRef temp) = 0;

  protected:
    ~Target() = default;
  };

  // The registered effect camera: a component that also implements Target.
  static fw::Ref<fw::Component> CameraEffect;

  static constexpr glm::vec3 kFallingShakePower{0.0f, 0.6f, 0.0f};
  static constexpr float kFallingShakeSpeed = 3.0f;
  static constexpr glm::vec3 kFireWorkShakePower{0.15f, 0.15f, 0.15f};
  static constexpr float kFireWorkShakeSpeed = 5.0f;
  static constexpr glm::vec3 kFootStepShakePower{0.0f, 0.13f, 0.0f};
  static constexpr float kFootStepShakeSpeed = 5.0f;

  static void StartMoveCameraCircle();
  static void StoptMoveCameraCircle();
  static void SetCameraNewPos(fw::ObjectRef temp);
  static void FallingShake();  // Shake((0, 0.6, 0), 3): the staged body hits the ground
  static void FirwWorkShake(); // Shake((0.15, 0.15, 0.15), 5): each firework
  static void FootStepShake(); // Shake((0, 0.13, 0), 5): offered; nothing in the battle calls it

private:
  static Target* Registered();
};
