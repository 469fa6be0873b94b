/*
 * Scrolls its object at a speed that messages raise or halt through fields read by the next
 * FixedUpdate.
 */
#include "runner/MyCameraMove.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <algorithm>

void MyCameraMove::DeclareMessages(fw::MessageTableBuilder<MyCameraMove>& t) {
  t.Add("SpeedUp", &MyCameraMove::SpeedUp);
  t.Add("SetStop", &MyCameraMove::SetStop);
}

void MyCameraMove::SpeedUp() {
  // The speed before the rise picks the step: 1.95 becomes 2.05, then 2.10.
  if (speed <= 2.0f) {
    speed += 0.1f;
  } else if (speed <= 3.0f) {
    speed += 0.05f;
  } else {
    speed += 0.01f;
  }
  speed = std::min(speed, kMaxSpeed);
}

void MyCameraMove::FixedUpdate() {
  if (isStop) return;
  transform().Translate(direction * speed * fw::Time::fixedDeltaTime());
}
