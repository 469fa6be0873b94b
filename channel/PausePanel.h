// The pause of a panel: game time stops (time scale 0) while its object is shown and runs at normal speed
// (1) when it is hidden or removed. Behaves as Pause; scenes use one name or the other.
#pragma once

#include "platform/core/Component.h"

class PausePanel : public fw::Behaviour<PausePanel> {
public:
  void OnEnable() override;
  void OnDisable() override;
};
