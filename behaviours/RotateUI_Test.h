// The same turn as FixRotateUIWorldSpace. It was written without a test for a missing camera, which faulted
// every frame in a scene without one; here it simply does nothing then, as the fault left things anyway.
#pragma once

#include "platform/core/Component.h"

class RotateUI_Test : public fw::Behaviour<RotateUI_Test> {
public:
  void Update() override;
};
