// Follows a target over the ground: each physics step its position moves a tenth of the way towards
// (target x, its own height, target z + ZOffset). Without a target it stays where it is.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CameraFollow : public fw::Behaviour<CameraFollow> {
public:
  static constexpr float kFollowFactor = 0.1f;

  fw::ObjectRef target;
  float ZOffset = 0.0f; // world units along z from the target

  void FixedUpdate() override;
};
