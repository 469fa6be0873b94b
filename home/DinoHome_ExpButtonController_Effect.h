// The effects of the level panel: the same particles, flying texts and sounds as an ability row (the flying
// text of an ordinary level-up stays 2 s), plus the bar animation that follows a level bought by video.
//
// The animation fills the bar from the given percentage to full in half a second, holds it full for three
// physics steps, then empties it and writes "EXP : 0.00%" (at the last level it stays full, "EXP : MAX").
// It runs on physics steps, so it pauses with the game. Showing the component again stops a running
// animation where it stands.
//
// Named operations: those of DinoHome_AbilityButtonController_Effect, "StartFillEffect" (number, percent),
// "CheckFillEffect".
#pragma once

#include "home/DinoHome_AbilityButtonController_Effect.h"

#include <cstdint>

namespace fw {
class Text;
}

class DinoHome_ExpButtonController_Effect
    : public fw::Behaviour<DinoHome_ExpButtonController_Effect, DinoHome_AbilityButtonController_Effect> {
public:
  DinoHome_ExpButtonController_Effect() { upgradeTextSeconds_ = 2.0f; }

  // --- set in the scene (the same objects as the label's) ---------------------------------------------
  fw::ObjectRef Exp_fill;
  fw::Ref<fw::Text> ShowExp_text;

  // --- the bar animation ------------------------------------------------------------------------------
  float nowFillValue = 0.0f;  // percent
  float stepFillValue = 0.0f; // percent per second
  bool isFillEffect = false;
  int32_t countMax = 0;       // physics steps left to hold the full bar

  void OnEnable() override { isFillEffect = false; }
  void FixedUpdate() override;

  // Starts the animation from `value` percent.
  void StartFillEffect(float value);
  // One step of the animation (each physics step while it runs).
  void CheckFillEffect();

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_ExpButtonController_Effect>& t);
};
