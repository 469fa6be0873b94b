// Keeps a column of obstacle pieces ready below the ball: each frame, while the generator stands less than
// kAheadDistance from the ball, it copies one of `Obstacles` (equal chance, the engine's random draw) at its
// own position and rotation, counts it, and moves kPieceHeight down. Removed at game over.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <vector>

class MyObstacleGenerator : public fw::Behaviour<MyObstacleGenerator> {
public:
  fw::ObjectRef player;                 // the ball
  std::vector<fw::ObjectRef> Obstacles; // templates of the pieces
  int32_t count = 0;                    // pieces made so far

  static constexpr float kAheadDistance = 20.0f;
  static constexpr float kPieceHeight = 2.0f;

  void Update() override;
};
