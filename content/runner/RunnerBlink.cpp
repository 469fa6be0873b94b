/*
 * Sets a label's alpha from the phase of an unscaled clock: with 0.6 and 0.35, second 1.0 is phase
 * 0.05, visible.
 */
#include "content/runner/RunnerBlink.h"

#include "platform/core/Time.h"

#include <cmath>

namespace content::runner {

void RunnerBlink::Update() {
  clock_ += fw::Time::unscaledDeltaTime();
  fw::Text* text = label.get();
  if (!text) return;
  const double period = onSeconds + offSeconds;
  const bool on = std::fmod(clock_, period) < onSeconds;
  text->color.a = on ? 1.0f : 0.0f;
}

} // namespace content::runner
