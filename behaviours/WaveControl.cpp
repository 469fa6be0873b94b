/*
 * Start must save the rest position first, since Update offsets from it and never reads the
 * current one.
 */
#include "behaviours/WaveControl.h"

#include "behaviours/LocalPlacement.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <cmath>

void WaveControl::Start() {
  rect_ = LocalPlacement::PlacingRect(gameObject());
  firstPos = LocalPlacement::Get(gameObject(), rect_);
}

void WaveControl::Update() {
  const float t = static_cast<float>(fw::Time::time());
  // Adding 1 keeps the wave within 0..2; sine 0 gives firstPos + direction × amplitude.
  LocalPlacement::Set(gameObject(), rect_, firstPos + direction * amplitude * (std::sin(t * speed) + 1.0f));
}
