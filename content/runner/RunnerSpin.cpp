/*
 * Scales the turn by frame time: 120 degrees per second makes one full turn in three seconds.
 */
#include "content/runner/RunnerSpin.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace content::runner {

void RunnerSpin::Update() { transform().RotateYaw(degreesPerSecond * fw::Time::deltaTime()); }

} // namespace content::runner
