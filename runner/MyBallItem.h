// A collectable item of the ball-runner. "SetActive" (a world position) starts its flight there: each frame
// it moves to the interpolation between where it is and the target by 3 × frame time, and it is removed once
// closer than 0.5.
//
// Named operation: "SetActive" (vector).
#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

class MyBallItem : public fw::Behaviour<MyBallItem> {
public:
  bool isActive = false;
  glm::vec3 target{0.0f};

  static constexpr float kArriveDistance = 0.5f;
  static constexpr float kFlightRate = 3.0f;

  void SetActive(glm::vec3 position);

  void Update() override;

  static void DeclareMessages(fw::MessageTableBuilder<MyBallItem>& t);
};
