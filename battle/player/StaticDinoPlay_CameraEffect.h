// The battle's access point to the battle camera's reactions (DinoPlay_CameraEffect): shakes on growls,
// kills and the player's death, and the slow circling while the player's HP is low.
//
// The battle scene always holds this camera, so the shake presets fill in their fixed arguments and forward
// at once. A call while no camera is registered (a test scene, a moment after the battle was left) is
// dropped rather than reaching a camera that is gone.
//
// The camera implements Target and registers itself when it starts:
//
//   class DinoPlay_CameraEffect : public fw::Behaviour<DinoPlay_CameraEffect>, public StaticDinoPlay_CameraEffect::Target {
//     void Start() override { StaticDinoPlay_CameraEffect::CameraEffect = this; ... }
//   };
#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

class StaticDinoPlay_CameraEffect {
public:
  // What the battle camera offers through this access point.
  class Target {
  public:
    // A decaying oscillation of amplitude `power` (per axis) and decay speed `newSpeed`; replaces a running one.
    virtual void Shake(glm::vec3 power, float newSpeed) = 0;
    virtual void StartMoveCameraCircle() = 0;
    virtual void StoptMoveCameraCircle() = 0;
    virtual void EnableCameraComponent() = 0;
    virtual void DisableCameraComponent() = 0;

  protected:
    ~Target() = default;
  };

  // The registered camera: a component that also implements Target.
  static fw::Ref<fw::Component> CameraEffect;

  static constexpr glm::vec3 kGrowlShakePower{1.0f, 1.0f, 1.0f};
  static constexpr float kGrowlShakeSpeed = 2.0f;
  static constexpr glm::vec3 kKillEnemyShakePower{1.5f, 1.5f, 1.5f};
  static constexpr float kKillEnemyShakeSpeed = 3.0f;

  static void GrowlShake();     // Shake((1, 1, 1), 2): the growl's sound effect
  static void KillEnemyShake(); // Shake((1.5, 1.5, 1.5), 3): each kill credited to the player, the player's death
  static void StartMoveCameraCircle(); // the low-HP blood overlay came on
  static void StoptMoveCameraCircle(); // ... and went off
  static void EnableCameraComponent();
  static void DisableCameraComponent();

private:
  static Target* Registered();
};
