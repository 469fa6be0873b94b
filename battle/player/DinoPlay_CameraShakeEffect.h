// Preset camera shakes over the platform's camera shaker (fw::CameraShaker on the same object, looked up when
// the camera starts). Each preset is one shake of amount (2, 2, 2), no rotation, speed 50, following the game's
// time scale; only its distance (the shaker's magnitude) and decay (its duration, seconds) differ. Nothing in
// the battle's own code calls them; scenes and effects may.
//
// ShakeSkill_2 starts the routine "DurationStorm": 25 storm shakes 0.2 s of game time apart.
//
// Named operations: every preset below, and "DurationStorm".
#pragma once

#include "platform/core/Component.h"
#include "platform/view/CameraShaker.h"

class DinoPlay_CameraShakeEffect : public fw::Behaviour<DinoPlay_CameraShakeEffect> {
public:
  fw::Ref<fw::CameraShaker> m_Shake;

  static constexpr int kStormShakes = 25;
  static constexpr float kStormInterval = 0.2f; // game seconds

  void Start() override;

  void ShakeFootStep();         // distance 0.008, decay 0.3
  void ShakeSkill_1();          // 0.025, 0.3
  void ShakeSkill_3_Hit();      // 0.0015, 0.1
  void ShakeSkill_3_Critical(); // 0.0022, 0.1
  void StormShake();            // 0.004, 0.1
  void ShakeSkill_2();          // the storm
  fw::Routine DurationStorm();

  // The shaker's definition of a preset.
  static fw::ShakeDef Preset(float distance, float decay);

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_CameraShakeEffect>& t);

private:
  void ShakeOnce(float distance, float decay);
};
