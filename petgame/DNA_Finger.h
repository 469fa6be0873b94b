// Follows the pointer on the plane z = 0 while it is held (a glow under the player's finger).
#pragma once
#include "platform/core/Component.h"

class DNA_Finger : public fw::Behaviour<DNA_Finger> {
public:
  void FixedUpdate() override;
};
