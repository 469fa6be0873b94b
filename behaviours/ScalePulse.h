// Pulses its object: each frame its local scale is firstScale − scaleVector × 0.5 × (sin(t × speed) + 1), t
// being game time, so it shrinks from its start size by up to scaleVector and back. Interface widgets scale
// about their pivot.
#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

class ScalePulse : public fw::Behaviour<ScalePulse> {
public:
  glm::vec3 scaleVector{0.0f};
  float speed = 0.0f; // radians of the wave per game second
  glm::vec3 firstScale{1.0f}; // taken at start

  void Start() override;
  void Update() override;
};
