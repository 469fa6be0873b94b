// Sways its object: each frame its local Euler angles (degrees) are
// firstEulerAngles + direction × amplitude × (sin(offset + t × speed) + 1), t being game time. `offset` sets
// the phase, so neighbours can sway out of step.
#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

class WaveRotateControl : public fw::Behaviour<WaveRotateControl> {
public:
  float amplitude = 0.0f; // degrees
  float speed = 0.0f;     // radians of the wave per game second
  float offset = 0.0f;    // radians
  glm::vec3 direction{0.0f};
  glm::vec3 firstEulerAngles{0.0f}; // taken at start

  void Start() override;
  void Update() override;
};
