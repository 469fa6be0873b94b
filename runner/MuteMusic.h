// Applies the ball-runner's sound switch (MuteButton::isMute) to the global sound pause when its scene
// starts, so the play scene, which has no switch of its own, stays as silent as the menu left it.
#pragma once

#include "platform/core/Component.h"

class MuteMusic : public fw::Behaviour<MuteMusic> {
public:
  void Start() override;
};
