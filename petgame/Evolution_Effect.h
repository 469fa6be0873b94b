// The evolution's two-phase effect: `effect1` (with `effect3`) for the first 4 s, then `effect2` and
// `effect4`. Its parts pulse gently while shown.
#pragma once
#include "platform/core/Component.h"

class Evolution_Effect : public fw::Behaviour<Evolution_Effect> {
public:
  fw::ObjectRef effect1, effect2, effect3, effect4;
  float timeEffect1 = 0.0f;  // what is left of the first phase
  void Start() override;
  void Update() override;
};
