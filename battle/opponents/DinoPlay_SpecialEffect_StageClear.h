// The staged scene of a stage clear: the character plays its victory ("StageClear") in front of the effect
// camera (see DinoPlay_SpecialEffect_Staged), with fireworks: "FireWorkEffect" first after 0.5 s, then every
// r seconds (r drawn once from 0.3 to 0.5) until the scene is left. Each firework: a copy of stageClearEffect
// at a random one of allEffectPos for 1 s, the effect camera's firework shake, and firework_sound at the
// staged scene six times in ten.
//
// Named operations: "SetCameraNewPos", "WaitTimeCameraCircle", "FireWorkEffect".
#pragma once

#include "battle/opponents/DinoPlay_SpecialEffect_Staged.h"
#include "platform/audio/Audio.h"

class DinoPlay_SpecialEffect_StageClear
    : public fw::Behaviour<DinoPlay_SpecialEffect_StageClear, DinoPlay_SpecialEffect_Staged> {
public:
  std::vector<fw::ObjectRef> allEffectPos; // firework points
  fw::ObjectRef stageClearEffect;          // firework template
  fw::ClipId firework_sound = 0;
  float fireworkInterval = 0.0f;           // r, drawn when shown

  static constexpr float kFirstFirework = 0.5f;
  static constexpr float kFireworkLifetime = 1.0f;

  void FireWorkEffect();

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_SpecialEffect_StageClear>& t) {
    DeclareStagedMessages(t);
    t.Add("FireWorkEffect", &DinoPlay_SpecialEffect_StageClear::FireWorkEffect);
  }

protected:
  const char* EndingParameter() const override { return "StageClear"; }
  void OnStaged() override;
};
