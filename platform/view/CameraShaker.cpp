/*
 * Adds decaying offsets and turns to an object's local pose without losing movement made by other
 * code. Shake fills a slot in a fixed array; LateUpdate takes last frame's shake off the
 * transform, ages and sums the running shakes, and puts the new sum on.
 */
#include "platform/view/CameraShaker.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <cmath>

namespace fw {

namespace {
// Smooth pseudo-noise in -1..1: a sum of incommensurate sines, cheap and free of sudden jumps.
float Wave(float t, float seed) {
  return 0.6f * std::sin(t * 1.0f + seed) + 0.3f * std::sin(t * 2.31f + seed * 1.7f) +
         0.1f * std::sin(t * 4.77f + seed * 2.9f);
}
} // namespace

void CameraShaker::Start() {
  restPosition_ = transform().localPosition();
  restRotation_ = transform().localRotation();
}

void CameraShaker::Shake(const ShakeDef& def) {
  // The random seed shifts the phase of the waves, so shakes with equal settings don't move in
  // step.
  Active a{def, 0.0f, Random::Range(0.0f, 100.0f)};
  if (activeCount_ < kMaxShakes) {
    shakes_[activeCount_++] = a;
  } else {
    shakes_[0] = a; // the oldest gives way
  }
}

void CameraShaker::LateUpdate() {
  // Code that moved the rig since the last frame moved its rest pose.
  restPosition_ = transform().localPosition() - lastOffset_;
  // The pose was written as rest * turn, so the inverse goes on the right; the order matters for
  // quaternions.
  restRotation_ = transform().localRotation() * glm::inverse(lastTurn_);
  glm::vec3 offset(0.0f);
  glm::vec3 turnDegrees(0.0f);
  for (int i = 0; i < activeCount_;) {
    Active& s = shakes_[i];
    s.age += s.def.scaledByTimeScale ? Time::deltaTime() : Time::unscaledDeltaTime();
    if (s.age >= s.def.duration) {
      // The last shake fills the gap, and i stays put so that the moved one is still updated this
      // frame.
      shakes_[i] = shakes_[--activeCount_];
      continue;
    }
    // Reached only while age < duration, so a duration of 0 never divides. Halfway through, fade
    // is 0.5 and strength a quarter of magnitude: 0.01 gives 0.0025.
    const float fade = 1.0f - s.age / s.def.duration;
    const float strength = s.def.magnitude * fade * fade;
    const float t = s.age * s.def.speed;
    const glm::vec3 wave(Wave(t, s.seed), Wave(t, s.seed + 11.0f), Wave(t, s.seed + 23.0f));
    offset += wave * s.def.amount * strength;
    turnDegrees += wave * s.def.rotation * strength;
    ++i;
  }
  lastOffset_ = offset;
  lastTurn_ = glm::quat(glm::radians(turnDegrees));
  transform().SetLocalPosition(restPosition_ + offset);
  transform().SetLocalRotation(restRotation_ * lastTurn_);
}

} // namespace fw
