/*
 * Works from the size saved in Start, so changes don't build up over frames.
 */
#include "behaviours/ScalePulse.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <cmath>

void ScalePulse::Start() { firstScale = transform().localScale(); }

void ScalePulse::Update() {
  const float t = static_cast<float>(fw::Time::time());
  // Sine −1 gives firstScale, 0 removes half of scaleVector, 1 all of it.
  transform().SetLocalScale(firstScale - scaleVector * 0.5f * (std::sin(t * speed) + 1.0f));
}
