// Makes a pop-up drift at a constant velocity: each frame it moves by direction × speed × frame time along
// its own axes (game time, so a paused game holds it). A widget (an object with a UiRect under a canvas) moves
// its anchored position instead, with +y up as in the world; a world-space canvas's root moves in the world.
#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

class DinoPlay_RewardMove : public fw::Behaviour<DinoPlay_RewardMove> {
public:
  glm::vec3 direction{0.0f, 1.0f, 0.0f};
  float speed = 1.0f; // world units (or reference pixels for a widget) per second

  void Update() override;
};
