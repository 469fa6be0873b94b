/*
 * Sways from the angles saved in Start, computing each frame afresh from game time.
 */
#include "behaviours/WaveRotateControl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <cmath>

void WaveRotateControl::Start() { firstEulerAngles = transform().localEulerAngles(); }

void WaveRotateControl::Update() {
  const float t = static_cast<float>(fw::Time::time());
  // Sine 0 turns it by direction × amplitude, sine 1 by twice that.
  transform().SetLocalEulerAngles(firstEulerAngles + direction * amplitude * (std::sin(offset + t * speed) + 1.0f));
}
