// Stops game time while its object is shown (time scale 0) and restores normal speed (1) when it is hidden,
// also when it is removed with its scene (it is hidden on the way out).
#pragma once

#include "platform/core/Component.h"

class Pause : public fw::Behaviour<Pause> {
public:
  void OnEnable() override;
  void OnDisable() override;
};
