/*
 * Alternates between waiting and moving, with the two flags and nowTime carrying the state from
 * frame to frame.
 */
#include "behaviours/WaveDelayControl.h"

#include "behaviours/LocalPlacement.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <glm/geometric.hpp>

void WaveDelayControl::Start() {
  rect_ = LocalPlacement::PlacingRect(gameObject());
  firstPosition = LocalPlacement::Get(gameObject(), rect_);
}

void WaveDelayControl::Update() {
  const float dt = fw::Time::deltaTime();
  if (!isActiveMove) {
    nowTime -= dt;
    if (nowTime <= 0.0f) {
      isActiveMove = true;
      // Flipped on departure, so starting from false makes the offset point the first goal.
      isToTarget = !isToTarget;
    }
    // The move itself begins on the next frame.
    return;
  }
  const glm::vec3 goal = firstPosition + (isToTarget ? offsetPostion : glm::vec3(0.0f));
  const glm::vec3 at = LocalPlacement::Get(gameObject(), rect_);
  if (glm::distance(at, goal) >= kArrivalDistance) {
    // Each step takes a share of what remains: at speed 5 and 0.02 s, 10 units become 9, then 8.1.
    LocalPlacement::Set(gameObject(), rect_, at + (goal - at) * std::clamp(speed * dt, 0.0f, 1.0f));
  } else {
    // The object rests just short of the goal; it is not snapped onto it.
    isActiveMove = false;
    nowTime = delayTime;
  }
}
