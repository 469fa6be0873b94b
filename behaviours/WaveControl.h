// Bobs its object: each frame its local position is firstPos + direction × amplitude × (sin(t × speed) + 1),
// t being game time, so it swings between where it started and start + 2 × amplitude × direction. On an
// interface widget the local position is its anchored position (see LocalPlacement).
#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

namespace fw {
class UiRect;
}

class WaveControl : public fw::Behaviour<WaveControl> {
public:
  glm::vec3 direction{0.0f};
  float speed = 0.0f;     // radians of the wave per game second
  float amplitude = 0.0f; // half the swing, along direction
  glm::vec3 firstPos{0.0f}; // taken at start

  void Start() override;
  void Update() override;

private:
  fw::Ref<fw::UiRect> rect_; // the placing rectangle, found at start (none: the transform places it)
};
