/*
 * Turns the real time since the last start into a scale, an offset and an alpha. Update only
 * advances the clock; the three getters work out their value from it on each call and store
 * nothing, so they can be read in any order. With elapsed_ past the duration they all yield the
 * resting look.
 */
#include "platform/ui/PanelAnimation.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace fw {

namespace {
float EaseOutCubic(float t) {
  const float u = 1.0f - t;
  return 1.0f - u * u * u;
}
// Overshoots by about 10 % before settling: the "pop" of a panel springing open.
float EaseOutBack(float t) {
  // c3 must stay c1 + 1, so that the curve starts at 0: 1 - 2.70158 + 1.70158.
  constexpr float c1 = 1.70158f;
  constexpr float c3 = c1 + 1.0f;
  const float u = t - 1.0f;
  return 1.0f + c3 * u * u * u + c1 * u * u;
}
} // namespace

void PanelAnimation::RunAnimationStart() { elapsed_ = 0.0f; }

void PanelAnimation::OnEnable() {
  if (playOnEnable) RunAnimationStart();
}

void PanelAnimation::Update() {
  if (playing()) elapsed_ += Time::unscaledDeltaTime();
}

float PanelAnimation::progress() const {
  if (duration <= 0.0f) return 1.0f;
  return std::clamp(elapsed_ / duration, 0.0f, 1.0f);
}

float PanelAnimation::CurrentScale() const {
  if (style != PanelAnimationStyle::Pop) return 1.0f;
  return startScale + (1.0f - startScale) * EaseOutBack(progress());
}

glm::vec2 PanelAnimation::CurrentOffset() const {
  // Halfway through, the cubic gives 1 - 0.125 = 0.875, so a slide of 720 units has 90 left.
  const float remaining = slideDistance * (1.0f - EaseOutCubic(progress()));
  switch (style) {
    case PanelAnimationStyle::Pop: return glm::vec2(0.0f);
    case PanelAnimationStyle::SlideFromBottom: return {0.0f, remaining};
    case PanelAnimationStyle::SlideFromTop: return {0.0f, -remaining};
    case PanelAnimationStyle::SlideFromLeft: return {-remaining, 0.0f};
    case PanelAnimationStyle::SlideFromRight: return {remaining, 0.0f};
  }
  return glm::vec2(0.0f);
}

float PanelAnimation::CurrentAlpha() const {
  if (!fade) return 1.0f;
  // Opaque well before the motion ends, so the panel is readable while it settles.
  return std::clamp(progress() / 0.6f, 0.0f, 1.0f);
}

} // namespace fw
