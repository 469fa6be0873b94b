// Turns its object about the world's up axis (the items of the ball-runner glint as they turn).
#pragma once

#include "platform/core/Component.h"

namespace content::runner {

class RunnerSpin : public fw::Behaviour<RunnerSpin> {
public:
  float degreesPerSecond = 120.0f;
  void Update() override;
};

} // namespace content::runner
