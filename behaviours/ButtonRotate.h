// Spins its object about its own forward axis (local +Z) at kDegreesPerSecond of game time.
#pragma once

#include "platform/core/Component.h"

class ButtonRotate : public fw::Behaviour<ButtonRotate> {
public:
  static constexpr float kDegreesPerSecond = 100.0f;

  void Update() override;
};
