// On the staged character's animated object: its defeat clip calls FallEffect when the body hits the ground,
// which shakes the effect camera (StaticDinoPlay_SpecialEffect_Camera::FallingShake).
//
// Named operations: "FallEffect".
#pragma once

#include "platform/core/Component.h"

class DinoPlay_SpecialEffect_Model : public fw::Behaviour<DinoPlay_SpecialEffect_Model> {
public:
  void FallEffect();

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_SpecialEffect_Model>& t) {
    t.Add("FallEffect", &DinoPlay_SpecialEffect_Model::FallEffect);
  }
};
