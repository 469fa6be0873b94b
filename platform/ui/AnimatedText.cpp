#include "platform/ui/AnimatedText.h"

#include "platform/core/Time.h"

#include <cmath>
#include <numbers>

namespace fw {

void AnimatedText::PlayFirstAnimation() { elapsed_ = 0.0f; }

void AnimatedText::OnEnable() {
  if (playOnEnable) PlayFirstAnimation();
}

void AnimatedText::Update() {
  if (playing()) elapsed_ += Time::unscaledDeltaTime();
}

float AnimatedText::CurrentScale() const {
  if (!playing() || popDuration <= 0.0f) return 1.0f;
  // Half a sine: up to the peak at mid-time and back, with no jump at either end.
  const float t = elapsed_ / popDuration;
  return 1.0f + (popScale - 1.0f) * std::sin(std::numbers::pi_v<float> * t);
}

} // namespace fw
