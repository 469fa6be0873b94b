// The scrolling view of the ball-runner: each physics step, unless stopped, it moves by
// direction × speed × step time. "SpeedUp" raises the speed in shrinking steps (+0.1 up to 2, +0.05 up to
// 3, +0.01 above) and caps it at 4; "SetStop" ends the scrolling (game over).
//
// Named operations: "SpeedUp", "SetStop".
#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

class MyCameraMove : public fw::Behaviour<MyCameraMove> {
public:
  float speed = 1.0f;                      // units per second; the scene sets the starting value
  glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the scene sets it (downwards)
  bool isStop = false;

  static constexpr float kMaxSpeed = 4.0f;

  void SpeedUp();
  void SetStop() { isStop = true; }

  void FixedUpdate() override;

  static void DeclareMessages(fw::MessageTableBuilder<MyCameraMove>& t);
};
